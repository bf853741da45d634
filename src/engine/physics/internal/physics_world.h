#pragma once

#include "engine/physics/internal/contacts.h"
#include "engine/physics/internal/proxy.h"
#include "engine/scene/engine.h"

namespace engine::physics {

/// Holds every collider and rigid body that is switched on. A change is only noted when it happens, and reaches Bullet
/// before the next question or step.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get() { return Engine::Get<PhysicsWorld>(); }

    std::unique_ptr<Proxy> Add(Collider& collider);
    void Remove(Proxy& proxy);
    void MarkMoved(Proxy& proxy);
    void MarkChanged(Proxy& proxy);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// Applies the changes that were noted.
    void Sync();

    // These give candidates in the order of their colliders' creation.
    std::vector<Proxy*> Within(const Bounds& bounds, LayerMask mask = LayerMask::All());
    std::vector<Proxy*> Along(Vec3 from, Vec3 to, LayerMask mask);

    void StepPhysics() override;

    /// Scenery has come to, or gone from, that part of the world.
    Event<Bounds> onSceneryChanged;

private:
    struct Bullet;

    void Refresh(Proxy& proxy);
    void Classify(Proxy& proxy);
    void Place(Proxy& proxy, const btTransform& placement);
    void CountMove(Proxy& proxy);
    void SettleScenery();
    /// Tells those whom it concerns that the proxy has just come to its place, or is about to leave it.
    void Disturb(const Proxy& proxy);
    void Simulate();

    std::unique_ptr<Bullet> bullet;
    std::vector<std::unique_ptr<DynamicBody>> bodies;
    std::vector<Proxy*> queue;
    std::vector<Proxy*> movers;  ///< Controllers, and the colliders of rigid bodies.
    std::vector<Proxy*> restless;
    Contacts contacts;
    std::uint64_t lastSerial = 0;
    int step = 0;
};

}  // namespace engine::physics
