#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// What a ray or a cast met, where, and how far along.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The collider's own object.
    Ref<SceneObject> Object() const { return collider->Object(); }
};

/// Questions about the colliders as they stand this very moment, triggers and character controllers included.
namespace Physics {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultRayMask = ~LayerMask::Of(kIgnoreRaycastLayer);
/// Downward acceleration, for a world in which a person is 7 units tall.
inline constexpr float kGravity = 39.2f;

// A ray's direction may have any length. It misses the colliders that it starts inside.

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask mask = kDefaultRayMask);
/// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask mask = kDefaultRayMask);

// An overlap lists colliders in the order of their creation.

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All());
/// `from` and `to` are the centres of its two ends.
std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask = LayerMask::All());
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                      LayerMask mask = LayerMask::All());

}  // namespace Physics

}  // namespace engine
