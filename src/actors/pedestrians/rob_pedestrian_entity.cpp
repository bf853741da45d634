/*
 * Keeps a pedestrian switched off until StartRun is called, then sends them away from the hero.
 * Enabling the mover is what starts the flight, through its OnEnable. When the mover arrives it
 * calls endOnceMove, which Awake binds to Hide, so mover and object go off together.
 */
#include "actors/pedestrians/rob_pedestrian_entity.h"

#include "actors/animation/player_animator.h"
#include "actors/hero/player_entity.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "level/control/game_manager.h"

namespace game {

REGISTER_COMPONENT(RobPedestriansMoveCom);
REGISTER_COMPONENT(RobPedestrianEntity);

namespace {

constexpr float kRunDistance = 50;

}  // namespace

void RobPedestriansMoveCom::OnEnable() {
    WakeAgent();
    RunAway(kRunDistance);
}

void RobPedestriansMoveCom::StopMove() { meshAgent->SetEnabled(false); }

void RobPedestriansMoveCom::FixedUpdate() {
    time.CountTime(Time::Delta());
    if (!isViolence || !HasArrived()) return;
    StopMove();
    Log::Info("跑到目标");
    endOnceMove();
}

void RobPedestrianEntity::Awake() {
    playerAnimator = GetComponent<PlayerAnimator>();
    pedestriansMove = GetComponent<RobPedestriansMoveCom>();
    pedestriansMove->endOnceMove = {this, &RobPedestrianEntity::Hide};
    if (const Ref<GameManager> level = GameManager::Instance()) level->robPedstrian = this;
    Hide();
}

void RobPedestrianEntity::Hide() {
    pedestriansMove->SetEnabled(false);
    Object()->SetActive(false);
}

void RobPedestrianEntity::StartRun() {
    Object()->SetActive(true);
    const Vec3 hero = GameManager::Instance()->playerEntity->Object()->Position();
    // Both are set before the mover is enabled, because its OnEnable already runs along this
    // direction. The vector points at the hero and RunAway subtracts it: with the hero along +x it
    // is (1, 0, 0), and the goal lies 50 units along -x.
    pedestriansMove->isViolence = true;
    pedestriansMove->triggerViolence = Normalized(hero - Object()->Position());
    pedestriansMove->SetEnabled(true);
    playerAnimator->PlayAnimator(PlayAnimatorType::HandScare);
    pedestriansMove->SetMoveSpeed(WalkerMoveCom::kRunningSpeed);
}

}  // namespace game
