/*
 * Keeps one hole in the navigation mesh, filed under the obstacle's identity, in step with its
 * object. Enabling, disabling and switching carving all end in SetHoleOpen, and FollowObject
 * closes or reopens the hole as the object moves and rests.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/core/time.h"
#include "engine/navigation/internal/nav_world.h"

namespace engine {

using navigation::NavWorld;

namespace {

constexpr float kRestingDistance = 0.2f;
constexpr float kRestingTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::Describe(Fields& fields) {
    fields("radius", radius);
    fields("carving", carving);
}

void NavMeshObstacle::SetCarving(bool value) {
    if (std::exchange(carving, value) != value) SetHoleOpen(carving && IsActiveAndEnabled());
}

void NavMeshObstacle::OnEnable() {
    NavWorld::Get().obstacles.emplace_back(this);
    SetHoleOpen(carving);
}

void NavMeshObstacle::OnDisable() {
    std::erase(NavWorld::Get().obstacles, Ref(this));
    SetHoleOpen(false);
}

void NavMeshObstacle::FollowObject() {
    if (!carving) return;
    // SetHoleOpen resets both the resting place and the time, so each further shift above 0.2
    // restarts the wait. Smaller shifts add up, since restingPlace stays put meanwhile.
    if (Distance(Object()->Position(), restingPlace) > kRestingDistance) {
        SetHoleOpen(false);
    } else if (!holeOpen && (restingTime += Time::kPhysicsStep) >= kRestingTime) {
        SetHoleOpen(true);
    }
}

void NavMeshObstacle::SetHoleOpen(bool open) {
    holeOpen = open;
    restingPlace = Object()->Position();
    restingTime = 0;
    const Vec3 scale = glm::abs(Object()->WorldScale());
    // The hole stays round under uneven scale: radius 2.5 at scale (2, 5, -3) gives 7.5.
    const navigation::Hole hole{restingPlace, radius * std::max(scale.x, scale.z)};
    NavWorld::Get().mesh.SetHole(Identity(), open ? std::optional(hole) : std::nullopt);
}

}  // namespace engine
