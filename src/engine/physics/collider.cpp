/*
 * Keeps each collider's proxy in the physics world and builds its Bullet shape. Enabling creates
 * the proxy and disabling drops it; in between, changed fields and moves only mark it. The marks
 * are settled by Sync, so WorldBounds calls that before it reads the proxy. The subclasses differ
 * in MakeShape, which bakes the object's scale into the shape and keeps its size above zero.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/internal/physics_world.h"

namespace engine {

using physics::kLeastExtent;
using physics::PhysicsWorld;
using physics::ToBullet;

namespace {

constexpr double kHullMargin = 0.01;

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("center", center);
    fields("isTrigger", isTrigger);
    fields("excludeLayers", excludeLayers);
}

void Collider::OnFieldsChanged() {
    // Without a proxy there is nothing to mark; enabling makes a new one from the current fields.
    if (proxy) PhysicsWorld::Get().MarkChanged(*proxy);
}

void Collider::OnEnable() { proxy = PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
    // The world must let go of the proxy before it is destroyed.
    if (proxy) PhysicsWorld::Get().Remove(*proxy);
    proxy.reset();
}

void Collider::OnMoved() {
    if (proxy) PhysicsWorld::Get().MarkMoved(*proxy);
}

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    OnFieldsChanged();
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    OnFieldsChanged();
}

Bounds Collider::WorldBounds() const {
    if (!proxy) return {Object()->TransformPoint(center), Object()->TransformPoint(center)};
    PhysicsWorld::Get().Sync();
    return proxy->bounds;
}

// Climbs from the collider's own object to the root and takes the first body that is in the world.
// One that is not is passed over, so an ancestor's body can take its place.
Ref<RigidBody> Collider::AttachedBody() const {
    for (Ref<SceneObject> holder = Object(); holder; holder = holder->Parent()) {
        // For the rest of a frame, a body may share its object with the one that it replaces.
        for (const Ref<RigidBody>& body : holder->GetComponents<RigidBody>()) {
            if (body->inWorld) return body;
        }
    }
    return nullptr;
}

// Writes to both sides, so that Ignores may search just one list and gives the same answer from
// either.
void Collider::IgnoreCollision(Collider& other, bool ignore) {
    for (const auto& [side, opposite] : {std::pair(this, &other), std::pair(&other, this)}) {
        const ObjectId id = opposite->Identity();
        // Dropping the old entry first prevents duplicates, and clearing out dead ids keeps the
        // list from growing as colliders come and go.
        std::erase_if(side->ignored, [id](ObjectId listed) { return listed == id || !listed.IsAlive(); });
        if (ignore) side->ignored.push_back(id);
        side->OnFieldsChanged();
    }
}

bool Collider::Ignores(const Collider& other) const {
    return excludeLayers.Has(other.Layer()) || other.excludeLayers.Has(Layer()) ||
           std::ranges::find(ignored, other.Identity()) != ignored.end();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    OnFieldsChanged();
}

std::shared_ptr<btConvexShape> BoxCollider::MakeShape(Vec3 scale) const {
    // Bullet takes half lengths: size 1 at scale (2, -4, 1) gives (1, 2, 0.5). A flat side is
    // raised to the least extent.
    return std::make_shared<btBoxShape>(ToBullet(glm::max(glm::abs(size * scale) * 0.5f, kLeastExtent)));
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    OnFieldsChanged();
}

std::shared_ptr<btConvexShape> SphereCollider::MakeShape(Vec3 scale) const {
    // A ball cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 3, 2) gives
    // 1.5.
    const Vec3 radii = glm::abs(scale * radius);
    return std::make_shared<btSphereShape>(std::max({radii.x, radii.y, radii.z, kLeastExtent}));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
    fields("axis", axis);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    OnFieldsChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    OnFieldsChanged();
}

std::shared_ptr<btConvexShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const int along = Clamp(static_cast<int>(axis), 0, 2);
    const Vec3 radii = glm::abs(scale * radius);
    // The two axes across the capsule set its radius, the larger one winning. Radius 0.5 and
    // height 2 along Y at scale (2, 3, 1) give a world radius of 1 and a shaft of 6 - 2 = 4.
    const float worldRadius = std::max({radii[(along + 1) % 3], radii[(along + 2) % 3], kLeastExtent});
    // Bullet wants the length without the round ends. A height below twice the radius leaves a
    // shaft of 0, which is a ball and taller than asked.
    const float shaft = std::max(std::abs(height * scale[along]) - 2 * worldRadius, 0.f);
    if (axis == Axis::X) return std::make_shared<btCapsuleShapeX>(worldRadius, shaft);
    if (axis == Axis::Y) return std::make_shared<btCapsuleShape>(worldRadius, shaft);
    return std::make_shared<btCapsuleShapeZ>(worldRadius, shaft);
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("vertices", vertices);
}

void MeshCollider::SetVertices(std::vector<Vec3> value) {
    vertices = std::move(value);
    OnFieldsChanged();
}

std::shared_ptr<btConvexShape> MeshCollider::MakeShape(Vec3 scale) const {
    // A hull needs points, so an empty mesh becomes a tiny ball instead.
    if (vertices.empty()) return std::make_shared<btSphereShape>(kLeastExtent);
    auto hull = std::make_shared<btConvexHullShape>();
    for (const Vec3& vertex : vertices) hull->addPoint(ToBullet(vertex * scale), false);
    hull->setMargin(kHullMargin);
    // The points were added without updating the box, so it is computed once here, after the
    // margin that it includes.
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace engine
