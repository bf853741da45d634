/*
 * Runs the three states that take the hero out of the player's hands: a knock-back, a hold and
 * death. The first two clear `isMove` on entry and set it again in ExitState, so leaving them by
 * any route frees the hero. Timed callbacks follow the length of the clip that plays, and
 * CanChangeState decides what may cut in before then.
 */
#include "actors/hero/states/control_states.h"

#include "actors/animation/player_animator.h"
#include "actors/cars/car_data_processing.h"
#include "actors/hero/player_entity.h"
#include "engine/widgets/joystick.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "foundation/fsm/state_type.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"
#include "level/control/resume_keys.h"
#include "playerdata/save/save_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"

namespace game {

namespace {

constexpr const char* kFlinchClip = "UnderAttack";

}  // namespace

// Knocked back

void PlayerBearAttackState::EnterState(const Args& pars) {
    const auto blow = pars.Get<DamageReceiveInfo>(0);
    playerEntity->CloseEffect();
    time = Tools::GetLengthByName(kFlinchClip, playerAnimator->animator);
    isChange = false;
    playerEntity->isMove = false;
    // ExitState leaves the timer running when death, for example, cuts a knock-back short. Without
    // this the old timer could end the new knock-back too early.
    MyTimeManager::RemoveTimer(std::exchange(m_timer, nullptr));
    // A blow without a motion has nothing to push the hero with, so it ends at once and skips the
    // flinch.
    if (!blow.RepleMotion) return EndKnockBack();

    playerAnimator->SetAnimator(PlayAnimatorType::UAtk);
    playerEntity->Repel(playerEntity->characterController, *blow.RepleMotion, blow.RepleDuration.value_or(0));
    m_timer = MyTimeManager::AddTimeTask(time, {this, &PlayerBearAttackState::EndKnockBack}, true);
}

void PlayerBearAttackState::EndKnockBack() {
    // CanChangeState lets standing or walking in only once this is set, so it must come before
    // HandBackControl asks for either.
    isChange = true;
    HandBackControl(true);
}

void PlayerBearAttackState::ExitState() { playerEntity->isMove = true; }

bool PlayerBearAttackState::CanChangeState(const std::string& nextStatename) {
    return isChange || nextStatename == StateType::BearControlStand || nextStatename == StateType::Death;
}

// Held

void PlayerBearControlState::EnterState(const Args& pars) {
    function = GetParam<std::string>(pars, 1);
    functionCallBack = GetParam<Action<>>(pars, 2);
    playerEntity->isMove = false;
    if (playerEntity->joystick) playerEntity->joystick->ResetCurve();

    // An empty name and the text "null" both mean a plain stun. A name that matches no branch
    // leaves the animation as it is.
    if (function.empty() || function == "null") {
        playerAnimator->SetAnimator(PlayAnimatorType::Dizziness);
    } else if (function == PlayerEntity::kCrouchDown) {
        PlayThenCallBack(PlayAnimatorType::CrouchDown);
    } else if (function == PlayerEntity::kCrouchUp) {
        PlayThenCallBack(PlayAnimatorType::CrouchUp);
    }
}

void PlayerBearControlState::PlayThenCallBack(PlayAnimatorType clip) {
    playerAnimator->SetAnimator(clip);
    // The callback is copied, so a later entry that overwrites `functionCallBack` cannot swap it.
    // It runs even if the hero has left the state by then; only the lasting crouch pose depends on
    // IsCurrent.
    const auto ended = [this, clip, callBack = functionCallBack] {
        if (clip == PlayAnimatorType::CrouchDown && IsCurrent()) playerAnimator->SetAnimator(PlayAnimatorType::Crouch);
        callBack();
    };
    MyTimeManager::AddTimeTask(Tools::GetLengthByName(clip, playerAnimator->animator), {this, ended});
}

void PlayerBearControlState::ExitState() { playerEntity->isMove = true; }

bool PlayerBearControlState::CanChangeState(const std::string& nextStatename) {
    return !playerEntity->IsLock() || nextStatename == StateType::Death;
}

// Dead

void PlayerDeathState::EnterState() {
    SaveDataManager::SetBool(resume::kIsWaiting, false);
    GameSettingsMangaer::Instance().isMayPause = false;
    AudioManager::Instance().PlaySounds(sound::kHeroDeath);
    EventCenter::Broadcast(MyEventType::PlayerDeath);
    Tools::DeathVibrate();
    playerAnimator->SetAnimator(PlayAnimatorType::Death);
    if (playerEntity->carDataProcessing) playerEntity->carDataProcessing->StopMove(true, nullptr);
}

// Even a resurrection has to clear `isDeath` before it can change the state.
bool PlayerDeathState::CanChangeState(const std::string&) { return !playerEntity->isDeath; }

}  // namespace game
