#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/internal/geometry.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {

/// Bullet's collision groups. Colliders never pair with each other there: only dynamic bodies are simulated.
enum Group { kColliderGroup = 1, kBodyGroup = 2 };

/// What the physics world knows of a collider, for one period of its being switched on.
struct Proxy {
    Proxy(Collider& collider, std::uint64_t serial) : collider(collider), serial(serial) {}

    Volume GetVolume() const { return {shape.get(), object.getWorldTransform()}; }
    bool IsDynamic() const { return body && !body->isKinematic; }
    bool IsScenery() const { return !mobile && !trigger && !restless; }
    /// Whether the two belong together or are told to pass through each other.
    bool Disregards(const Proxy& other) const { return carrier == other.carrier || collider.Ignores(other.collider); }

    Collider& collider;
    const std::uint64_t serial;
    btCollisionObject object;
    std::shared_ptr<btConvexShape> shape;
    Vec3 scale;
    Bounds bounds;

    std::uint64_t lineage = 0;  ///< Changes when its object, or one above, gets a new parent.
    Ref<RigidBody> body;
    ObjectId carrier;  ///< The object of its body, else of the controller above it, else its own.
    float skin = 0;
    bool trigger = false;
    bool controller = false;
    bool mobile = false;

    /// Scenery that keeps moving, like a lift, is no scenery until it has settled.
    bool restless = false;
    int recentMoves = 0;
    int lastMoveStep = 0;

    bool queued = false;   ///< Waits to be brought up to date...
    bool changed = false;  ///< ...in more than its placement.
};

}  // namespace engine::physics
