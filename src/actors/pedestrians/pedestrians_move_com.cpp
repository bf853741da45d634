/*
 * Moves a pedestrian with a navigation agent, either to and fro along its path or away from
 * violence. Enabling the component picks the mode from isViolence, and FixedUpdate acts on each
 * arrival. A flight ends on arrival or at a time limit, and the walk then resumes towards the
 * point that moveIndex still names.
 */
#include "actors/pedestrians/pedestrians_move_com.h"

#include "actors/pedestrians/pedestrian_entity.h"
#include "actors/pedestrians/pedestrian_states.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace game {

REGISTER_COMPONENT(PedestriansMoveCom);

namespace {

constexpr float kLongestFlight = 5;

}  // namespace

void PedestriansMoveCom::Awake() {
    WalkerMoveCom::Awake();
    pedestrianEntity = GetComponent<PedestrianEntity>();
}

void PedestriansMoveCom::OnEnable() {
    WakeAgent();
    if (!isViolence) return HeadForPoint();
    RunAway(pedestrianEntity->pedestrianInfo->violenceEventMoveDist);
    time.StartCountTime(kLongestFlight, {this, &PedestriansMoveCom::GiveUpFlight});
}

void PedestriansMoveCom::StopMove() {
    if (!meshAgent->IsEnabled()) return;
    meshAgent->SetEnabled(false);
    SetEnabled(false);
}

void PedestriansMoveCom::FixedUpdate() {
    time.CountTime(Time::Delta());
    if (!meshAgent->IsEnabled()) return;
    if (!pedestrianEntity->IsAlive()) {
        pedestrianEntity->ChangeState(PedestrianType::Death);
        return StopMove();
    }
    if (!HasArrived()) return;

    if (isViolence) {
        EndFlight();
    } else {
        moveIndex += isIncrement ? 1 : -1;
    }
    HeadForPoint();
    // With three points the index runs 0, 1, 2, 1, 0. Reaching 2 or 0 only flips the direction for
    // the next arrival, which keeps the index inside the path.
    if (moveIndex >= Count(pedestrianEntity->pedestrianInfo->pathPos) - 1) {
        isIncrement = false;
    } else if (moveIndex <= 0) {
        isIncrement = true;
    }
}

void PedestriansMoveCom::HeadForPoint() {
    meshAgent->SetDestination(pedestrianEntity->pedestrianInfo->pathPos.at(moveIndex));
}

void PedestriansMoveCom::EndFlight() {
    // The flag is cleared before the state change, so that enabling the component again heads for
    // the path instead of starting another flight.
    isViolence = false;
    pedestrianEntity->ChangeState(PedestrianType::StrollState);
    meshAgent->speed = pedestrianEntity->pedestrianInfo->MoveSpeed();
}

void PedestriansMoveCom::GiveUpFlight() {
    // Arrival doesn't stop the timer, so it can still fire after the flight has ended; isViolence
    // is false then and nothing happens.
    if (!pedestrianEntity->IsAlive() || !isViolence) return;
    HeadForPoint();
    EndFlight();
}

}  // namespace game
