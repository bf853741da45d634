/*
 * Keeps the destination here and leaves the walking to the crowd, which reads the agent's private
 * state; SetDestination reports a path when wayLeft holds a value after Send.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <limits>

#include "engine/navigation/internal/nav_world.h"

namespace engine {

using navigation::NavWorld;

REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::Describe(Fields& fields) {
    fields("speed", speed);
    fields("angularSpeed", angularSpeed);
    fields("radius", radius);
}

bool NavMeshAgent::SetDestination(Vec3 point) {
    if (!IsActiveAndEnabled()) return false;
    destination = point;
    NavWorld::Get().crowd.Send(*this);
    return wayLeft.has_value();
}

void NavMeshAgent::ResetPath() {
    // The exchange clears the destination first, so resetting an agent that has none never reaches
    // the crowd.
    if (std::exchange(destination, std::nullopt)) NavWorld::Get().crowd.Remove(*this);
}

float NavMeshAgent::RemainingDistance() const {
    return wayLeft && !isStopped ? *wayLeft : std::numeric_limits<float>::infinity();
}

}  // namespace engine
