/*
 * Keeps one Bullet body in step with its owner in the scene. Before a step, the read gathers the
 * owner's solid colliders, rebuilds the body if they or the mass data differ, and hands over the
 * motion if the game has altered it. After the step, the write copies the result back and
 * remembers it in `written`, against which the next read compares. Leaving the world clears that
 * memory.
 */
#include "engine/physics/internal/dynamic_body.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/physics.h"

namespace engine::physics {
namespace {

constexpr float kLeastMass = 1e-3f;
constexpr float kWakeDistance = 0.1f;
constexpr double kAngularDamping = 0.2;

/// But for the rounding of single-precision world placements.
bool IsSamePlacement(const btTransform& a, const btTransform& b) {
    // The squared distance allows 0.01 units. A quaternion and its negative are the same turn,
    // hence the absolute value; the dot product is the cosine of half the angle between the two,
    // so the limit is about half a degree.
    return a.getOrigin().distance2(b.getOrigin()) < 1e-4 && std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-5;
}

btTransform Shift(const btVector3& offset) { return btTransform(btQuaternion::getIdentity(), offset); }

}  // namespace

void DynamicBody::WakeIfNear(const Bounds& bounds) {
    if (!body || body->isActive()) return;
    btVector3 min, max;
    body->getAabb(min, max);
    if (Overlap(Grown(bounds, kWakeDistance), {FromBullet(min), FromBullet(max)})) body->activate();
}

void DynamicBody::ReadFromScene(const std::vector<Proxy*>& movers) {
    if (owner.isKinematic) return Leave();
    const Motion motion = MotionInScene();
    if (!IsFinite(motion.position + motion.rotation * kUp + motion.velocity + motion.angularVelocity)) return Leave();

    const btTransform placement = ToBullet(motion.position, motion.rotation);
    std::vector<Part> wanted = GatherParts(movers, placement);
    if (!body || mass != owner.mass || givenCenterOfMass != owner.centerOfMass || !IsMadeOf(wanted)) {
        // The old body goes first, because its compound points at shapes that the old `parts` keep
        // alive.
        Leave();
        parts = std::move(wanted);
        Rebuild();
    }
    // An empty `written` differs from any motion, so a rebuilt body is placed here. An untouched
    // one keeps Bullet's finer state and may sleep on.
    if (motion != written) {
        body->setCenterOfMassTransform(placement * Shift(centerOfMass));
        body->setLinearVelocity(ToBullet(motion.velocity));
        body->setAngularVelocity(ToBullet(motion.angularVelocity * kDegToRad));
        body->activate();
    }
    body->setGravity({0, owner.useGravity ? -Physics::kGravity : 0, 0});
    body->setAngularFactor(owner.freezeRotation ? 0 : 1);
    body->setFriction(owner.friction);
    if (!body->isInWorld()) world.addRigidBody(body.get(), kBodyGroup, kColliderGroup | kBodyGroup);
}

void DynamicBody::WriteToScene() {
    // The step in which it falls asleep is still written once, since `sleeping` turns true further
    // down.
    if (!body || (owner.sleeping && !body->isActive())) return;
    const btTransform placement = body->getCenterOfMassTransform() * Shift(-centerOfMass);
    owner.Object()->SetPosition(FromBullet(placement.getOrigin()));
    if (!body->getAngularVelocity().isZero()) owner.Object()->SetRotation(FromBullet(placement.getRotation()));
    owner.velocity = FromBullet(body->getLinearVelocity());
    owner.angularVelocity = FromBullet(body->getAngularVelocity()) * kRadToDeg;
    owner.sleeping = !body->isActive();
    // Read back from the scene to hold the rounded values; Bullet's own could look like a change
    // by the game and keep waking the body.
    written = MotionInScene();
}

bool DynamicBody::BumpsInto(const Proxy& other) const {
    return !other.trigger &&
           std::ranges::any_of(parts, [&](const Part& part) { return !part.proxy->Disregards(other); });
}

bool DynamicBody::BumpsInto(const DynamicBody& other) const {
    return std::ranges::any_of(other.parts, [&](const Part& part) { return BumpsInto(*part.proxy); });
}

DynamicBody::Motion DynamicBody::MotionInScene() const {
    return {owner.Object()->Position(), owner.Object()->Rotation(), owner.velocity, owner.angularVelocity};
}

std::vector<DynamicBody::Part> DynamicBody::GatherParts(const std::vector<Proxy*>& movers,
                                                        const btTransform& placement) const {
    std::vector<Part> found;
    for (const Proxy* proxy : movers) {
        if (proxy->body.Get() != &owner || proxy->trigger) continue;
        found.push_back({proxy, proxy->shape, placement.inverseTimes(proxy->object.getWorldTransform())});
    }
    return found;
}

bool DynamicBody::IsMadeOf(const std::vector<Part>& wanted) const {
    return std::ranges::equal(parts, wanted, [](const Part& a, const Part& b) {
        return a.shape == b.shape && IsSamePlacement(a.placement, b.placement);
    });
}

btVector3 DynamicBody::MiddleOfParts() const {
    btVector3 middle(0, 0, 0);
    for (const Part& part : parts) {
        // Each part weighs the same whatever its size: centers at 0 and 4 give 2.
        middle += ToBullet(Volume{part.shape.get(), part.placement}.WorldBounds().Center()) / btScalar(parts.size());
    }
    return middle;
}

void DynamicBody::Rebuild() {
    mass = owner.mass;
    givenCenterOfMass = owner.centerOfMass;
    centerOfMass = givenCenterOfMass ? ToBullet(*givenCenterOfMass) : MiddleOfParts();

    shape = std::make_unique<btCompoundShape>(false);
    // Bullet puts a body's origin at its center of mass, so the parts shift back by that much.
    for (const Part& part : parts) shape->addChildShape(Shift(-centerOfMass) * part.placement, part.shape.get());
    // Bullet takes a mass of 0 for a static body. `mass` keeps the value as given, because a
    // clamped one would differ from the owner's at the next read and force a rebuild.
    const btScalar usableMass = std::max(mass, kLeastMass);
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(usableMass, inertia);

    body = std::make_unique<btRigidBody>(usableMass, nullptr, shape.get(), inertia);
    body->setUserPointer(this);
    // Otherwise adding the body to the world would overwrite the gravity that `ReadFromScene` has
    // just set.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setDamping(0, kAngularDamping);
}

void DynamicBody::Leave() {
    if (!body) return;
    world.removeRigidBody(body.get());
    body.reset();
    written.reset();
    owner.sleeping = false;
}

}  // namespace engine::physics
