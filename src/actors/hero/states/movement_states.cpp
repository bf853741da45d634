/*
 * Moves the hero on foot, by car or in a roll, and lets it crouch or wait. Steered states
 * subscribe to the level's joystick relay on entry and unsubscribe on exit, and each turns the
 * direction it receives in Steer into its own kind of movement. The roll and the crouch go on
 * through delayed callbacks, which check IsCurrent first. Overrides of EnterState and ExitState in
 * the steered states must call their base, or the subscription and the footsteps get out of step
 * with the state.
 */
#include "actors/hero/states/movement_states.h"

#include "actors/animation/player_animator.h"
#include "actors/cars/car_data_processing.h"
#include "actors/hero/move_cmt.h"
#include "actors/hero/player_entity.h"
#include "actors/hero/role_condroller.h"
#include "engine/widgets/joystick.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/fsm/state_type.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"
#include "level/control/game_manager.h"

namespace game {

namespace {

constexpr float kSkidSteering = 0.35f;
constexpr float kSkidMarkTime = 0.5f;
constexpr float kRollDelay = 0.01f;
constexpr int kRollTargetChild = 1;

}  // namespace

void SteeredState::EnterState() {
    const Ref<GameManager> game = GameManager::Instance();
    // Kept in a member so that ExitState unsubscribes from the same relay, whatever the game
    // manager holds by then.
    relay = game ? game->roleCondroller : nullptr;
    if (relay) relay->joystickMove += {this, &SteeredState::Steer};
}

void SteeredState::ExitState() {
    if (relay) relay->joystickMove -= {this, &SteeredState::Steer};
}

void FootState::EnterState() {
    playerAnimator->SetAnimator(PlayAnimatorType::Run);
    AudioManager::Instance().PlayLongMusic(sound::kFootsteps);
    SteeredState::EnterState();
}

void FootState::ExitState() {
    ResetAnimatorSpeed();
    AudioManager::Instance().StopLongMusic(sound::kFootsteps);
    SteeredState::ExitState();
}

// Walking

void WalkState::EnterState() {
    EventCenter::Broadcast(MyEventType::AutomatedAtk, false);
    // Steer ignores the joystick until this is set, so it comes before the base subscribes.
    isStartState = true;
    playerEntity->moveCmt->isMove = true;
    FootState::EnterState();
    _fsmManager->StartUpdate();
}

void WalkState::UpdateState() {
    if (!playerEntity->IsThisPausing()) playerEntity->DetectionAttack();
}

void WalkState::ExitState() {
    // Cleared before the base unsubscribes, so that no tick in between still moves the hero.
    isStartState = false;
    FootState::ExitState();
}

void WalkState::Steer(Vec3 direction, float) {
    // A window covers the joystick during a pause, but not its keys.
    if (!isStartState || playerEntity->IsThisPausing()) return;

    playerAnimator->SetAnimator(PlayAnimatorType::Run);
    PlayerInfo& info = *playerEntity->playerInfo;
    const float speed = info.MoveSpeed() + info.AddSpeed;
    const float yaw = Tools::CalculaAngle(direction.x, direction.z);
    // The velocity follows the way the hero faces now, while the yaw from the joystick says where
    // to turn, so it curves into a new direction. A move speed of 5 with 1 added gives a velocity
    // of length 6.
    playerEntity->moveCmt->Move(speed * _entityObj->Forward(), yaw, speed, true);
}

// Sets no velocity and ignores the direction, which is why the hero stays on the spot.
void RunState::Steer(Vec3, float) { playerEntity->moveCmt->isMove = true; }

// Driving

void DriveState::EnterState() {
    const Ref<CarDataProcessing> car = playerEntity->carDataProcessing;
    // A car that is already moving is left as it is.
    if (car && !car->isMove) {
        car->isMove = true;
        car->SetEnabled(true);
    }
    SteeredState::EnterState();
}

void DriveState::ExitState() {
    // Unsubscribing comes first, so that no further tick can steer the car after StopDirection.
    SteeredState::ExitState();
    if (playerEntity->carDataProcessing) playerEntity->carDataProcessing->StopDirection();
}

void DriveState::Steer(Vec3 direction, float) {
    const Ref<CarDataProcessing> car = playerEntity->carDataProcessing;
    if (!car) return;

    car->UpdateDirection(direction);
    // Compares the sideways axis with the last tick: a jump from 0.1 to 0.5 is 0.4 and leaves skid
    // marks, while one from 0.1 to 0.4 does not. `dir` must therefore be updated after this line.
    if (std::abs(direction.x - dir.x) > kSkidSteering) car->PlayWheelTrace(kSkidMarkTime);
    dir = direction;
}

// Rolling

void RollState::EnterState() {
    Log::Info("进入翻滚状态");
    ResetAnimatorSpeed();
    EventCenter::Broadcast(MyEventType::PlayerRool, true);
    playerEntity->CloseEffect();
    EventCenter::Broadcast(MyEventType::AutomatedAtk, false);
    playerAnimator->PlayAnimator(PlayAnimatorType::Roll);
    // Ends the movement of the walk before SetOff starts that of the roll.
    playerEntity->moveCmt->StopMove();
    MyTimeManager::AddTimeTask(kRollDelay, {this, &RollState::SetOff});
}

void RollState::SetOff() {
    if (!IsCurrent()) return;
    // The child travels with the hero, so its position is taken once, at the start. That fixes the
    // goal, which would otherwise keep running ahead.
    playerEntity->moveCmt->Move(_entityObj->Child(kRollTargetChild)->Position(), {this, &RollState::Arrive});
}

void RollState::Arrive() {
    if (!IsCurrent()) return;
    const Vec3 angles = _entityObj->EulerAngles();
    // Takes out the pitch and keeps the heading: (20, 90, 0) becomes (0, 90, 0).
    _entityObj->SetEulerAngles({0, angles.y, angles.z});
    HandBackControl(false);
}

// Also runs when the roll is cut short, so the `PlayerRool` event with true is still followed by
// one with false.
void RollState::ExitState() {
    EventCenter::Broadcast(MyEventType::PlayerStaminaTime, true);
    EventCenter::Broadcast(MyEventType::PlayerRool, false);
}

// Waiting

void AtkAwaitState::EnterState() { playerAnimator->PlayAnimator(PlayAnimatorType::AtkAwait); }

CrouchState::CrouchState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj) : HeroState(fsmManager, entityObj) {
    // Listens from construction on rather than from entry, because this event is what brings the
    // hero into the state.
    EventCenter::Addlistener(MyEventType::OpenTreasureBox, this, &CrouchState::OpenTreasureBox);
}

void CrouchState::OpenTreasureBox() { _fsmManager->ChangeState(StateType::CrouchState); }

void CrouchState::EnterState() {
    playerEntity->isMove = false;
    playerAnimator->PlayAnimator(PlayAnimatorType::CrouchDown);
    // The hero may have left the state before the clip ends, and its new animation must not be
    // replaced by the crouch.
    const auto stayDown = [this] {
        if (IsCurrent()) playerAnimator->PlayAnimator(PlayAnimatorType::Crouch);
    };
    MyTimeManager::AddTimeTask(Tools::GetLengthByName(PlayAnimatorType::CrouchDown, playerAnimator->animator),
                               {this, stayDown});
}

void CrouchState::ExitState() { playerEntity->isMove = true; }

ChangeGameModeState::ChangeGameModeState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
    : HeroState(fsmManager, entityObj) {
    EventCenter::Addlistener(MyEventType::ChangeGameMode, this, &ChangeGameModeState::ChangeGameMode);
}

void ChangeGameModeState::ChangeGameMode(GameMode mode, Ref<BaseEntity> entity) {
    // The mode and the entity are stored before the change, so that they are already valid when
    // the state is entered.
    gameMode = mode;
    baseEntity = entity;
    playerEntity->joystick->SetActivated(false);
    _fsmManager->ChangeState(StateType::ChangeGameMode);
}

}  // namespace game
