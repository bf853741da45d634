/*
 * Mirrors the scene's colliders and rigid bodies in a Bullet world, answers which colliders are
 * near a box or a line, and runs the steps. Changes wait in a queue until a sync, which
 * reclassifies, reshapes or moves each proxy; queries sync before they look. A step syncs,
 * simulates, and syncs again so that contacts are judged at the new places. The queue and the
 * lists of movers and restless scenery hold plain pointers to proxies that the callers own, so a
 * proxy must be removed before it is destroyed.
 */
#include "engine/physics/internal/physics_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/internal/dynamic_body.h"

namespace engine::physics {
namespace {

constexpr float kLongestSubstep = 1;  ///< Units; further than that, a body could jump a thin wall.
constexpr int kMaxSubsteps = 16;
constexpr int kRestlessMoves = 4;
constexpr int kSettlingSteps = 25;

/// Leaves it to the dynamic bodies what they bump into.
class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        // Colliders pair only with bodies, so at least one of the two is a body. The swap puts it
        // first, and the user pointer can then be read as a `DynamicBody`.
        if (!btRigidBody::upcast(a)) std::swap(a, b);
        const auto& body = *static_cast<const DynamicBody*>(a->getUserPointer());
        if (btRigidBody::upcast(b)) return body.BumpsInto(*static_cast<const DynamicBody*>(b->getUserPointer()));
        const auto& proxy = *static_cast<const Proxy*>(b->getUserPointer());
        // The compound of a dynamic body already stands for its colliders; letting their proxies
        // collide too would count them twice.
        return !proxy.IsDynamic() && body.BumpsInto(proxy);
    }
};

/// Gathers the colliders that the broad phase offers.
template <class Callback>
class Gatherer : public Callback {
public:
    Gatherer(const Bounds& bounds, LayerMask mask) : bounds(bounds), mask(mask) {}

    bool process(const btBroadphaseProxy* handle) override {
        // Simulated bodies are in the broad phase as well, and their user pointer is no `Proxy`.
        if (handle->m_collisionFilterGroup != kColliderGroup) return true;
        auto* proxy = static_cast<Proxy*>(static_cast<btCollisionObject*>(handle->m_clientObject)->getUserPointer());
        // The broad phase may keep larger boxes than it was given, so the exact bounds decide.
        if (Overlap(proxy->bounds, bounds) && mask.Has(proxy->collider.Layer())) found.push_back(proxy);
        return true;
    }

    std::vector<Proxy*> Sorted() {
        std::ranges::sort(found, {}, [](const Proxy* proxy) { return proxy->collider.Identity(); });
        return std::move(found);
    }

private:
    Bounds bounds;
    LayerMask mask;
    std::vector<Proxy*> found;
};

std::uint64_t LineageOf(const SceneObject& object) {
    constexpr std::uint64_t kMultiplier = 1'099'511'628'211;
    std::uint64_t digest = 0;
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        // Multiplying before adding makes the order count: parents 2 and then 3 give 2 *
        // kMultiplier + 3, not the same as 3 and then 2. An object without a parent gets 0.
        digest = digest * kMultiplier + above.Id().serial;
    }
    return digest;
}

bool IsSameScale(Vec3 a, Vec3 b) { return SqrLength(a - b) < 1e-10f; }

}  // namespace

// Members are built in this order and destroyed in reverse, so the world, which points at the
// others, must stay last.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Bullet then refreshes only the boxes of active objects. Colliders are marked as sleeping, so
// `Place` has to hand over theirs.
PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()) { bullet->world.setForceUpdateAllAabbs(false); }

PhysicsWorld::~PhysicsWorld() = default;

std::unique_ptr<Proxy> PhysicsWorld::Add(Collider& collider) {
    auto proxy = std::make_unique<Proxy>(collider, ++lastSerial);
    proxy->object.setUserPointer(proxy.get());
    proxy->object.setFriction(1);  // Bullet multiplies the two sides, so the body's own value holds.
    // Bullet skips a pair in which both sides sleep, so a body at rest on a collider costs no
    // collision test.
    proxy->object.setActivationState(ISLAND_SLEEPING);
    MarkChanged(*proxy);
    return proxy;
}

void PhysicsWorld::Remove(Proxy& proxy) {
    if (proxy.queued) std::erase(queue, &proxy);
    // Without a shape it was never placed, so neither Bullet nor the other lists know it.
    if (!proxy.shape) return;
    Disturb(proxy);
    std::erase(movers, &proxy);
    std::erase(restless, &proxy);
    bullet->world.removeCollisionObject(&proxy.object);
}

void PhysicsWorld::MarkMoved(Proxy& proxy) {
    if (!std::exchange(proxy.queued, true)) queue.push_back(&proxy);
}

void PhysicsWorld::MarkChanged(Proxy& proxy) {
    proxy.changed = true;
    MarkMoved(proxy);
}

void PhysicsWorld::Add(RigidBody& body) { bodies.push_back(std::make_unique<DynamicBody>(body, bullet->world)); }

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase_if(bodies, [&](const auto& entry) { return &entry->Owner() == &body; });
}

void PhysicsWorld::Sync() {
    for (Proxy* proxy : queue) Refresh(*proxy);
    queue.clear();
}

void PhysicsWorld::Refresh(Proxy& proxy) {
    const Collider& collider = proxy.collider;
    const SceneObject& object = *collider.Object();
    const Vec3 center = object.TransformPoint(collider.center);
    const Quat rotation = collider.ShapeRotation();
    const Vec3 scale = object.WorldScale();
    // Cleared before the early return below, so that a later move can queue the proxy again.
    // `changed` stays set until a refresh gets through.
    proxy.queued = false;
    // One such number would spoil the whole broad phase. It stays where it was last seen.
    if (!IsFinite(center + scale + rotation * kUp)) return;

    const std::uint64_t lineage = LineageOf(object);
    // A new parent anywhere above can mean another body, controller or `Mobile`, so the proxy has
    // to be classified again.
    if (std::exchange(proxy.lineage, lineage) != lineage) proxy.changed = true;
    const btTransform placement = ToBullet(center, rotation);
    const bool reshaped = proxy.changed || !IsSameScale(scale, proxy.scale);
    if (!reshaped && placement == proxy.object.getWorldTransform()) return;

    if (proxy.shape) {
        // Told with the old bounds and class, before either changes. Counting the move comes
        // second: it may make the proxy restless, and then the scenery's departure would go
        // unannounced.
        Disturb(proxy);
        CountMove(proxy);
    }
    if (std::exchange(proxy.changed, false)) Classify(proxy);
    if (reshaped) {
        // Contacts that Bullet remembers may no longer hold.
        if (btBroadphaseProxy* handle = proxy.object.getBroadphaseHandle()) {
            bullet->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(handle, &bullet->dispatcher);
        }
        proxy.scale = scale;
        proxy.shape = collider.MakeShape(scale);
        proxy.object.setCollisionShape(proxy.shape.get());
    }
    Place(proxy, placement);
    Disturb(proxy);
}

void PhysicsWorld::Classify(Proxy& proxy) {
    const Collider& collider = proxy.collider;
    const Ref<SceneObject> object = collider.Object();
    const Ref<CharacterController> walker = object->GetComponentInParent<CharacterController>();
    proxy.body = collider.AttachedBody();
    proxy.carrier = (proxy.body ? proxy.body->Object() : walker ? walker->Object() : object).Id();
    // A collider below a controller shares its carrier, but only the controller's own collider
    // gets the flag and the skin.
    proxy.controller = walker.Get() == &collider;
    proxy.skin = proxy.controller ? walker->SkinWidth() : 0;
    proxy.trigger = collider.isTrigger;
    proxy.mobile = static_cast<bool>(object->GetComponentInParent<Mobile>());

    // Taken out first, so that classifying again never lists a proxy twice.
    std::erase(movers, &proxy);
    if (proxy.body || proxy.controller) movers.push_back(&proxy);
}

void PhysicsWorld::Place(Proxy& proxy, const btTransform& placement) {
    proxy.object.setWorldTransform(placement);
    // Needs the shape and the transform to be in place already.
    proxy.bounds = proxy.GetVolume().WorldBounds();
    if (btBroadphaseProxy* handle = proxy.object.getBroadphaseHandle()) {
        bullet->broadphase.setAabb(handle, ToBullet(proxy.bounds.min), ToBullet(proxy.bounds.max), &bullet->dispatcher);
    } else {
        bullet->world.addCollisionObject(&proxy.object, kColliderGroup, kBodyGroup);
    }
}

void PhysicsWorld::CountMove(Proxy& proxy) {
    if (proxy.mobile || proxy.trigger || proxy.lastMoveStep == step) return;
    // After a long rest, moves at steps 100, 110, 120 and 130 count 1 to 4, and the fourth makes
    // the proxy restless. If it then stays put, it settles at step 155. Several moves within one
    // step count once.
    proxy.recentMoves = step - proxy.lastMoveStep < kSettlingSteps ? proxy.recentMoves + 1 : 1;
    proxy.lastMoveStep = step;
    if (proxy.recentMoves >= kRestlessMoves && !std::exchange(proxy.restless, true)) restless.push_back(&proxy);
}

void PhysicsWorld::SettleScenery() {
    std::erase_if(restless, [this](Proxy* proxy) {
        if (step - proxy->lastMoveStep < kSettlingSteps) return false;
        // Must come before `Disturb`, which announces scenery only when it is not restless.
        proxy->restless = false;
        Disturb(*proxy);
        return true;
    });
}

void PhysicsWorld::Disturb(const Proxy& proxy) {
    if (proxy.IsScenery()) onSceneryChanged(proxy.bounds);
    // Triggers hold nothing up, and Bullet itself wakes bodies that other dynamic bodies run into.
    if (proxy.trigger || proxy.IsDynamic()) return;
    for (const auto& body : bodies) body->WakeIfNear(proxy.bounds);
}

std::vector<Proxy*> PhysicsWorld::Within(const Bounds& bounds, LayerMask mask) {
    Sync();
    Gatherer<btBroadphaseAabbCallback> gatherer(bounds, mask);
    bullet->broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), gatherer);
    return gatherer.Sorted();
}

std::vector<Proxy*> PhysicsWorld::Along(Vec3 from, Vec3 to, LayerMask mask) {
    Sync();
    Gatherer<btBroadphaseRayCallback> gatherer({glm::min(from, to), glm::max(from, to)}, mask);
    const btVector3 way = ToBullet(to) - ToBullet(from);
    // The inverse is of the whole way, not of a unit vector, so 1 is the end of the line. A way of
    // (4, 0, -2) gives 0.25, a huge number in place of a division by zero, and -0.5, with only the
    // last sign set.
    gatherer.m_lambda_max = 1;
    for (int axis = 0; axis < 3; ++axis) {
        gatherer.m_rayDirectionInverse[axis] = way[axis] == 0 ? BT_LARGE_FLOAT : 1 / way[axis];
        gatherer.m_signs[axis] = way[axis] < 0;
    }
    bullet->broadphase.rayTest(ToBullet(from), ToBullet(to), gatherer);
    return gatherer.Sorted();
}

void PhysicsWorld::StepPhysics() {
    ++step;
    Sync();
    SettleScenery();
    Simulate();
    Sync();
    contacts.Update(*this, movers);
}

void PhysicsWorld::Simulate() {
    // Empty means that no body is awake. A body that is awake but not moving gives 0, and is still
    // simulated so that gravity can take hold.
    std::optional<float> topSpeed;
    for (const auto& body : bodies) {
        body->ReadFromScene(movers);
        if (body->IsAwake()) topSpeed = std::max(topSpeed.value_or(0), Length(body->Owner().velocity));
    }
    if (!topSpeed) {
        bullet->broadphase.calculateOverlappingPairs(&bullet->dispatcher);  // Keeps its trees in balance.
        return;
    }
    // A top speed that covers 2.5 units in a step gives three substeps. Beyond 16 units the cap
    // holds, and each substep covers more than `kLongestSubstep`.
    const int substeps = Clamp(CeilToInt(*topSpeed * Time::kPhysicsStep / kLongestSubstep), 1, kMaxSubsteps);
    // With 0 as its limit of substeps, Bullet advances by exactly the time given instead of saving
    // it up for fixed steps.
    for (int i = 0; i < substeps; ++i) bullet->world.stepSimulation(btScalar(Time::kPhysicsStep) / substeps, 0);
    for (const auto& body : bodies) body->WriteToScene();
}

}  // namespace engine::physics
