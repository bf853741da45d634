#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/proxy.h"

class btDiscreteDynamicsWorld;

namespace engine::physics {

/// The simulated twin of a `RigidBody`. It is in Bullet's world only while its owner is not kinematic.
class DynamicBody {
public:
    DynamicBody(RigidBody& owner, btDiscreteDynamicsWorld& world) : owner(owner), world(world) {}
    DynamicBody(const DynamicBody&) = delete;
    ~DynamicBody() { Leave(); }

    RigidBody& Owner() const { return owner; }
    bool IsAwake() const { return body && body->isActive(); }
    void WakeIfNear(const Bounds& bounds);

    /// Takes over what the game has changed since the last step. Its own colliders are among `movers`.
    void ReadFromScene(const std::vector<Proxy*>& movers);
    void WriteToScene();

    // Only during the simulation: at other times its parts may be gone.
    bool BumpsInto(const Proxy& other) const;
    bool BumpsInto(const DynamicBody& other) const;

private:
    /// One solid collider, placed in the body's space.
    struct Part {
        const Proxy* proxy;
        std::shared_ptr<btConvexShape> shape;
        btTransform placement;
    };

    /// What the game could see of it after the last step.
    struct Motion {
        Vec3 position;
        Quat rotation;
        Vec3 velocity;
        Vec3 angularVelocity;
        bool operator==(const Motion&) const = default;
    };

    Motion MotionInScene() const;
    std::vector<Part> GatherParts(const std::vector<Proxy*>& movers, const btTransform& placement) const;
    bool IsMadeOf(const std::vector<Part>& wanted) const;
    btVector3 MiddleOfParts() const;
    void Rebuild();
    void Leave();

    RigidBody& owner;
    btDiscreteDynamicsWorld& world;
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> body;
    btVector3 centerOfMass{0, 0, 0};
    std::optional<Vec3> givenCenterOfMass;
    float mass = 0;
    std::optional<Motion> written;
};

}  // namespace engine::physics
