#pragma once

#include "engine/physics/collider.h"

namespace engine {

namespace physics {
class DynamicBody;
}

/// Makes one body of the colliders on and below its object, which then reports contacts and triggers. The simulation
/// moves a dynamic body, and the game a kinematic one. Setting the object's placement teleports either.
class RigidBody : public Component, public Mobile {
public:
    void Describe(Fields& fields) override;

    /// Whether it has come to rest. A kinematic body always has.
    bool IsSleeping() const { return isKinematic || sleeping; }

    // Each physics step reads these, and writes the velocities back.
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;  ///< Contacts cannot turn it.
    float mass = 1;
    float friction = 0.6f;
    Vec3 velocity;
    Vec3 angularVelocity;              ///< Degrees a second about each world axis.
    std::optional<Vec3> centerOfMass;  ///< In its object's space. Without one, the middle of its colliders.

private:
    friend class Collider;
    friend class physics::DynamicBody;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshColliders();

    bool inWorld = false;
    bool sleeping = false;
};

}  // namespace engine
