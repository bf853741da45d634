/*
 * Holds what a pedestrian does on entering and leaving its states. Standing leads to strolling
 * after a short wait, strolling and fleeing hand the walking to the movement component, and death
 * ends in the object pool. Play starts a clip and returns its length, which After can take as the
 * delay for the next step.
 */
#include "actors/pedestrians/pedestrian_states.h"

#include "actors/animation/player_animator.h"
#include "actors/pedestrians/pedestrian_entity.h"
#include "actors/pedestrians/pedestrians_move_com.h"
#include "foundation/events/event_center.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/types/object_type.h"
#include "foundation/util/tools.h"

namespace game {

namespace {

constexpr float kStandSeconds = 0.2f;

}  // namespace

// The entity is looked up once, at construction, so the object must already carry it.
PedestrianState::PedestrianState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
    : BaseState(fsmManager, entityObj), pedestrian(entityObj->GetComponent<PedestrianEntity>()) {}

float PedestrianState::Play(PlayAnimatorType animation) const {
    pedestrian->playerAnimator->PlayAnimator(animation);
    return Tools::GetLengthByName(animation, pedestrian->playerAnimator->animator);
}

void PedestrianState::After(float seconds, std::function<void()> step) const {
    MyTimeManager::AddTimeTask(seconds, {pedestrian.Get(), std::move(step)});
}

void PedestrianStandState::EnterState() {
    Play(PlayAnimatorType::Stand);
    Log::Info("行人进入待机状态");
    After(kStandSeconds, [this] {
        // Health may have run out during the wait, and without this test a dead pedestrian would
        // set off walking.
        if (pedestrian->IsAlive()) pedestrian->ChangeState(PedestrianType::StrollState);
    });
}

void PedestrianStrollState::EnterState() {
    Log::Info("行人进入闲逛");
    Play(PlayAnimatorType::Walk);
    pedestrian->pedestriansMove->SetEnabled(true);
}

void PedestrianStrollState::ExitState() {
    pedestrian->pedestriansMove->StopMove();
    // StopMove returns early when the agent is already off, so the component is disabled here as
    // well.
    pedestrian->pedestriansMove->SetEnabled(false);
}

void PedestrianFleeState::EnterState() {
    Play(PlayAnimatorType::HandScare);
    // The speed is set before enabling, because OnEnable starts the flight.
    pedestrian->pedestriansMove->SetMoveSpeed(WalkerMoveCom::kRunningSpeed);
    pedestrian->pedestriansMove->SetEnabled(true);
}

void PedestrianBearAttackState::EnterState() {
    pedestrian->pedestriansMove->StopMove();
    // Play runs first and its clip length becomes the delay, so the crouching pose follows the
    // crouching down. The test in the step keeps that pose from replacing a death clip.
    After(Play(PlayAnimatorType::CrouchDown), [this] {
        if (pedestrian->IsAlive()) Play(PlayAnimatorType::Crouch);
    });
}

void PedestrianDeathState::EnterState() {
    // This is read before Play starts another clip. Only the finished crouch counts: one who dies
    // while still crouching down gets the ordinary death clip.
    const bool isCrouching = pedestrian->playerAnimator->currentPlayingType == PlayAnimatorType::Crouch;
    const float seconds = Play(isCrouching ? PlayAnimatorType::CrouchDeath : PlayAnimatorType::Death);
    EventCenter::Broadcast(MyEventType::AutomatedAtk, false);
    // The body goes to the pool only after the clip's length, so the fall can be seen.
    After(seconds, [body = _entityObj] {
        ObjectPool::Instance().SetObject(std::string(EnumName(ObjectType::Pedestrian)), body);
        Log::Info("移除行人");
    });
}

}  // namespace game
