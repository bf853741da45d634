/*
 * Wraps the navigation agent for the derived movers, which wake it, give it a goal and poll for
 * arrival.
 */
#include "actors/pedestrians/walker_move_com.h"

#include "engine/navigation/nav_mesh_agent.h"

namespace game {

void WalkerMoveCom::Awake() { meshAgent = GetComponent<NavMeshAgent>(); }

void WalkerMoveCom::SetMoveSpeed(float value) { meshAgent->speed = moveSpeed = value; }

void WalkerMoveCom::WakeAgent() {
    meshAgent->SetEnabled(true);
    meshAgent->isStopped = false;
    meshAgent->speed = moveSpeed;
}

void WalkerMoveCom::RunAway(float distance) {
    Log::Info(Format("发生暴力事件方向：({0}, {1}, {2})", triggerViolence.x, triggerViolence.y, triggerViolence.z));
    // The direction points at the threat, so it is subtracted: from x = 10, with (1, 0, 0) and 50,
    // the goal is x = -40.
    meshAgent->SetDestination(Object()->Position() - triggerViolence * distance);
}

bool WalkerMoveCom::HasArrived() const {
    // A distance of exactly 0 is not an arrival; 0.5 is, and 1 is not yet.
    const float left = meshAgent->RemainingDistance();
    return meshAgent->IsEnabled() && left > 0 && left < 1;
}

}  // namespace game
