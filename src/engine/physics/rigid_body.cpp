/*
 * Enters a body into the physics world while it is enabled and takes it out afterwards. Both ways,
 * the colliders on and below its object are then told, so that they can follow the change.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/physics_world.h"

namespace engine {

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& fields) {
    fields("isKinematic", isKinematic);
    fields("useGravity", useGravity);
    fields("freezeRotation", freezeRotation);
    fields("mass", mass);
    fields("friction", friction);
    fields("centerOfMass", centerOfMass);
}

void RigidBody::OnEnable() {
    inWorld = true;
    physics::PhysicsWorld::Get().Add(*this);
    RefreshColliders();
}

void RigidBody::OnDisable() {
    inWorld = false;
    // Drops the old motion, so that a body does not resume it when enabled again.
    velocity = angularVelocity = {};
    physics::PhysicsWorld::Get().Remove(*this);
    RefreshColliders();
}

void RigidBody::RefreshColliders() {
    for (const Ref<Collider>& collider : Object()->GetComponentsInChildren<Collider>()) collider->OnFieldsChanged();
}

}  // namespace engine
