/*
 * Plays the entrances of three body fashions and the vampire's closing act. The vampire's entrance
 * ends when its dissolve has counted down in UpdateState, the other two when the wait in
 * EndOpenerIn is over. The closing act moves step by step through UpdateState: change into bats,
 * wait for a target, fly, land. Effects hang under the hero and are destroyed on exit, so an
 * override of ExitState must call the base.
 */
#include "actors/hero/states/fashion_states.h"

#include "actors/animation/player_animator.h"
#include "actors/hero/hero_buffs.h"
#include "actors/hero/level_facts.h"
#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/widgets/joystick.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/fsm/state_type.h"
#include "foundation/tasks/coroutine_manager.h"
#include "level/control/game_manager.h"
#include "level/loading/level_manager.h"
#include "level/tasks/detection_find_task.h"

namespace game {

namespace {

constexpr const char* kEffectFolder = "FxAssets/V108/Fashion/";
constexpr const char* kDissolve = "_DissolveAmount";

constexpr std::array kVampireParts{"Tuvrin_JS/Tuvrin_JS_Fashion_1(Clone)/Tuvrin_JS_XiXueGui_KuZi",
                                   "Tuvrin_JS/Tuvrin_JS_Fashion_1(Clone)/Tuvrin_JS_XiXueGui_Tou",
                                   "Tuvrin_JS/Tuvrin_JS_Fashion_1(Clone)/Tuvrin_JS_XiXueGui_YiFu"};
constexpr float kVampireGrantDelay = 1.1f;

constexpr const char* kBats = "PianFu/M094";
constexpr float kBatsAppearAt = 0.8f;
constexpr float kFlightSecondsPerUnit = 0.001f;
// Seconds after which the closing act may be left wherever the hero is.
constexpr float kLongestClosingAct = 30;
constexpr float kArrivalDistance = 0.1f;

constexpr float kDeathGodOpenerTime = 2.5f;
constexpr float kCowboyOpenerTime = 0.5f;

void EnableJoystick(bool enabled) {
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->joystick) game->joystick->SetEnabled(enabled);
}

// Null while there is no game manager, so callers check the result.
Ref<DetectionFindTask> Search() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->detectionFindTask : nullptr;
}

}  // namespace

void FashionState::ExitState() {
    // The reference is cleared along with the effect, so a second exit, or an act that added no
    // effect, finds null and does nothing.
    if (startEff) std::exchange(startEff, nullptr)->Destroy();
}

Ref<SceneObject> FashionState::AddEffect(const std::string& name) {
    return Instantiate(ResMgr::LoadAsset<SceneObject>(kEffectFolder + name), _entityObj);
}

void FashionState::GrantFashionShowPowers() {
    playerEntity->playerInfo->isLockHp = true;
    for (const char* buff : hero_buff::kFashionShowGrant) playerEntity->buffAble->AddBuff(buff);
}

// Only the change of state depends on the hero still being in this act. The powers of a fashion
// show are granted either way.
void FashionState::EndOpenerIn(float seconds) {
    const auto end = [this] {
        // A hero that has set off meanwhile walks on.
        if (IsCurrent()) {
            _fsmManager->StartUpdate();
            _fsmManager->ChangeState(StateType::StandState);
        }
        if (level_facts::IsFashionShow()) GrantFashionShowPowers();
    };
    CoroutineManager::WaitForSeconds(seconds, {this, end});
}

// The vampire's opener

void XiXueGuiStartState::EnterState() {
    EnableJoystick(false);
    startEff = AddEffect("FX_shizhuang_xixuegui_cc");

    const Ref<SceneObject> model = playerEntity->playerObj;
    // The first part's own material is given to all three parts, so one SetFloat dissolves them
    // together.
    temp = model->At<Renderer>(kVampireParts.front())->OwnMaterial();
    // After a finished entrance `fV` is below 0, which the clamp turns into 0: the body then
    // starts out whole.
    temp->SetFloat(kDissolve, Clamp01(fV));
    for (const char* part : kVampireParts) model->At<Renderer>(part)->SetSharedMaterial(temp);

    // The dissolve advances in UpdateState, so the state machine has to be updating from here on.
    _fsmManager->StartUpdate();
    AudioManager::Instance().PlaySounds(sound::kVampireOpener);
    if (level_facts::IsFashionShow()) {
        // The health lock holds from the first moment, while the buffs follow 1.1 seconds later.
        playerEntity->playerInfo->isLockHp = true;
        CoroutineManager::WaitForSeconds(kVampireGrantDelay, {this, [this] { GrantFashionShowPowers(); }});
    }
}

void XiXueGuiStartState::UpdateState() {
    if (!GameManager::Instance()) return;

    // The countdown doubles as the missing share of the body: after 0.25 seconds `fV` is 0.75, and
    // after about one second it drops below 0 and the entrance finishes.
    fV -= Time::Delta();
    if (fV >= 0) return temp->SetFloat(kDissolve, fV);
    FinishDissolve();
    // CanChangeState refuses everything but death until `fV` is below 0, so this call has to wait
    // until now.
    playerEntity->OnDragEnd();
}

// Death can break in halfway. Finishing the dissolve here keeps the body from staying partly
// missing and the joystick from staying off.
void XiXueGuiStartState::ExitState() {
    FinishDissolve();
    FashionState::ExitState();
}

bool XiXueGuiStartState::CanChangeState(const std::string& nextStatename) {
    return fV < 0 || nextStatename == StateType::Death;
}

void XiXueGuiStartState::FinishDissolve() {
    if (temp) temp->SetFloat(kDissolve, 0);
    EnableJoystick(true);
}

// The vampire's closing act

void XiXueGuiEndState::EnterState() {
    fStayTime = 0;
    startEff = AddEffect("FX_shizhuang_xixuegui_js");
    startEff2 = AddEffect("FX_shizhuang_xixuegui_tw");
    mater = startEff2->At<Renderer>(kBats);
    // The bats start out fully dissolved and hidden, so that they fade in when TurnIntoBats shows
    // them.
    mater->OwnMaterial()->SetFloat(kDissolve, 1);
    startEff2->SetActive(false);
    bStopState = false;
    bCanFly = true;
    playerAnimator->SetAnimator(PlayAnimatorType::Stand);

    _fsmManager->StartUpdate();
    AudioManager::Instance().PlaySounds(sound::kVampireCloser);
    playerEntity->playerInfo->isLockHp = true;
    // Remembered so that UpdateState notices when another level has begun.
    iEnterLevel = level_facts::Number();
}

void XiXueGuiEndState::UpdateState() {
    fStayTime += Time::Delta();
    // Checked before the steps, so a new level ends the act at whatever point it has reached.
    if (level_facts::Number() != iEnterLevel) {
        Land();
    } else if (!bStopState) {
        TurnIntoBats();
    } else if (bCanFly) {
        FlyWhenThereIsATarget();
    }
}

// In the first act nothing shows for 0.8 seconds. Then the bats replace the body, and `fV2` falls
// from 1 to below 0 in about a second, so the whole change takes roughly 1.8 seconds.
void XiXueGuiEndState::TurnIntoBats() {
    fV += Time::Delta();
    if (fV <= kBatsAppearAt) return;

    startEff2->SetActive(true);
    playerEntity->playerObj->SetActive(false);
    fV2 -= Time::Delta();
    // The last step takes `fV2` below 0, which marks the change as complete; the material gets 0
    // instead.
    mater->OwnMaterial()->SetFloat(kDissolve, std::max(fV2, 0.f));
    bStopState = fV2 < 0;
}

void XiXueGuiEndState::FlyWhenThereIsATarget() {
    const Ref<DetectionFindTask> search = Search();
    if (!search || !search->isStartDetection) return;

    // Cleared before the tween starts, or the next update would start a second flight.
    bCanFly = false;
    const Vec3 position = _entityObj->Position();
    const Vec3 target = search->TargetPosition();
    // Looking at the target at the hero's own height turns it without tilting it. The flight
    // itself still goes to the target's real height.
    _entityObj->LookAt(WithY(target, position.y));
    // The duration grows with the distance: 500 units take 0.5 seconds.
    Tweens::Move(_entityObj, target, Distance(position, target) * kFlightSecondsPerUnit)
        .OnComplete({this, &XiXueGuiEndState::Land});
}

void XiXueGuiEndState::Land() {
    // Puts the time at 31, past the limit of 30, so that CanChangeState agrees to the change that
    // follows.
    fStayTime = kLongestClosingAct + 1;
    _fsmManager->ChangeState(StateType::StandState);
}

void XiXueGuiEndState::ExitState() {
    // A fashion show keeps its hero unbeatable, so the lock is lifted only outside one.
    if (!level_facts::IsFashionShow()) playerEntity->playerInfo->isLockHp = false;
    playerEntity->playerObj->SetActive(true);
    FashionState::ExitState();
    if (startEff2) std::exchange(startEff2, nullptr)->Destroy();
    // A flight that was cut short would otherwise go on pulling the hero along in its next state.
    Tweens::Kill(_entityObj);
}

// The next state's name plays no part: even death has to wait until the time is up or the hero is
// within 0.1 of the target.
bool XiXueGuiEndState::CanChangeState(const std::string&) {
    if (fStayTime > kLongestClosingAct) return true;
    const Ref<DetectionFindTask> search = Search();
    return search && Distance(_entityObj->Position(), search->TargetPosition()) < kArrivalDistance;
}

// The death god's and the cowboy's openers

void SiShenStartState::EnterState() {
    EnableJoystick(false);
    startEff = AddEffect("FX_shizhuang_sishen_cc");
    playerAnimator->PlayAnimation(PlayAnimatorType::SiShen_ChuChang);
    // In a fashion show the powers come from EndOpenerIn instead, when the entrance ends.
    if (!LevelManager::Instance().fishionShow) playerEntity->buffAble->AddBuff(hero_buff::kProtection);
    AudioManager::Instance().PlaySounds(sound::kFashionOpener);
    // This wait is not tied to the state and does not ask IsCurrent, so the joystick comes back
    // after 2.5 seconds even if the hero has left the act.
    CoroutineManager::WaitForSeconds(kDeathGodOpenerTime, [] { EnableJoystick(true); });
    EndOpenerIn(kDeathGodOpenerTime);
}

void SiShenStartState::UpdateState() {
    if (startEff) startEff->SetPosition(_entityObj->Position());
}

void NiuZaiStartState::EnterState() {
    if (!level_facts::IsFashionShow()) playerEntity->buffAble->AddBuff(hero_buff::kProtection);
    AudioManager::Instance().PlaySounds(sound::kFashionOpener);
    EndOpenerIn(kCowboyOpenerTime);
}

}  // namespace game
