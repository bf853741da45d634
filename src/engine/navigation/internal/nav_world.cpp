/*
 * Trims the mesh and lets the obstacles follow their objects before the crowd plans and moves.
 */
#include "engine/navigation/internal/nav_world.h"

#include "engine/core/time.h"

namespace engine::navigation {

void NavWorld::StepPhysics() {
    mesh.Trim();
    for (const Ref<NavMeshObstacle>& obstacle : obstacles) obstacle->FollowObject();
    crowd.Step(Time::kPhysicsStep);
}

}  // namespace engine::navigation
