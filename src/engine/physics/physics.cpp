/*
 * Answers the game's questions about rays and overlaps. Each one takes candidates from the physics
 * world, which first applies the noted changes, and then tests them exactly, by a swept point for
 * rays and by the gap for shapes. Triggers are reported like solid colliders.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/internal/physics_world.h"
#include "engine/physics/internal/rays.h"

namespace engine::Physics {

using namespace physics;

namespace {

constexpr float kLongestRay = 1e5f;

std::vector<Ref<Collider>> Overlapping(const btConvexShape& shape, Vec3 position, Quat rotation, LayerMask mask) {
    const Volume volume{&shape, ToBullet(position, rotation)};
    std::vector<Ref<Collider>> found;
    for (const Proxy* proxy : PhysicsWorld::Get().Within(volume.WorldBounds(), mask)) {
        // Shapes that just touch count as overlapping.
        if (GapBetween(volume, proxy->GetVolume()).distance <= 0) found.emplace_back(proxy->collider);
    }
    return found;
}

}  // namespace

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask mask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask mask) {
    // An infinite distance becomes the longest ray, and a negative one becomes 0, which the next
    // line answers with no hits.
    const Vec3 end = ray.origin + Normalized(ray.direction) * Clamp(maxDistance, 0, kLongestRay);
    if (!IsFinite(end) || end == ray.origin) return {};
    std::vector<RaycastHit> hits;
    for (const Proxy* proxy : PhysicsWorld::Get().Along(ray.origin, end, mask)) {
        // A collider that already contains the origin gives no hit.
        if (const auto hit = CastLine(ray.origin, end, *proxy)) hits.push_back(*hit);
    }
    // Being stable, it leaves hits at equal distance in the order of their colliders' creation.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    return Overlapping(btSphereShape(std::max(radius, kLeastExtent)), center, {}, mask);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask) {
    // Bullet's height runs between the centers of the two caps: ends 2 apart with a radius of 0.5
    // make a capsule 3 long.
    const btCapsuleShapeZ capsule(std::max(radius, kLeastExtent), Distance(from, to));
    return Overlapping(capsule, (from + to) * 0.5f, LookRotation(to - from), mask);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask) {
    return Overlapping(btBoxShape(ToBullet(glm::max(glm::abs(halfExtents), kLeastExtent))), center, rotation, mask);
}

}  // namespace engine::Physics
