/*
 * Drives the hero's fighting as two states that hand over to each other. `StandState` looks for a
 * target, arms the hero if need be and passes the target on to `NormalAttackState`. That state
 * chases, strikes, shoots or spins, and returns to standing when the target is gone. Its `isAtk`
 * means that the hero is free to begin something new: it falls when an attack is decided on and
 * rises again in `EndAttack`. The hero's `bossEntity`, `attackAble` and `isMove` are shared with
 * the entity's own code.
 */
#include "actors/hero/states/attack_states.h"

#include "actors/animation/player_animator.h"
#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/body_fashion.h"
#include "actors/hero/hero_buffs.h"
#include "actors/hero/level_facts.h"
#include "actors/hero/player_attack.h"
#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/effects/effect_manager.h"
#include "combat/movement/ai_move_able.h"
#include "engine/animation/animator.h"
#include "equipment/model/equip_tools.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/fsm/state_type.h"
#include "foundation/tasks/coroutine_manager.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"

namespace game {

namespace {

constexpr float kLookDelay = 0.3f;
constexpr float kMeleeSight = 25;

constexpr float kSpinCoolDown = 2;
constexpr int kSpinPercent = 25;
constexpr float kSpinDegrees = 720;
constexpr float kSpinAnimatorSpeed = 5;
constexpr float kSpinImmunity = 1.7f;
constexpr const char* kSpinEffect = "FX_shizhuang_sishen_jn";
constexpr float kSpinEffectTime = 1.5f;

/// The states that may break an attack off.
constexpr std::array kInterruptions{StateType::BearAttackState, StateType::WalkState, StateType::BearControlStand,
                                    StateType::Death, StateType::XiXueGuiEndState};

int SpinSound(const std::string& weapon) {
    if (weapon == subclass::kBoomerang) return sound::kSpinBoomerang;
    return weapon == subclass::kLightning ? sound::kSpinLightning : sound::kSpinGun;
}

bool IsInRange(const PlayerEntity& hero, const BaseEntity& target) {
    // The range itself is excluded: with an `atkRange` of 3, a target at 2.9 is in reach and one
    // at 3 is not.
    return Distance(hero.Object()->Position(), target.Object()->Position()) < hero.playerInfo->atkRange;
}

}  // namespace

// Standing

void StandState::EnterState(const Args& pars) {
    startIsAttack = false;
    bool hasTarget = false;
    // A first argument of true delays the look by 0.3 seconds, but only for a hero whose weapon
    // type is not Default.
    if (GetParam(pars, 0, false) && playerEntity->weaponType() != WeaponType::Default) {
        lookTimer = MyTimeManager::AddTimeTask(kLookDelay, {this, &StandState::LookAfterDelay}, true);
    } else {
        hasTarget = StartLooking();
    }
    // `StartLooking` may have switched to the attack already, and the standing clip must not
    // override that state's animation.
    if (IsCurrent()) playerAnimator->SetAnimator(PlayAnimatorType::Stand);
    playerAnimator->SetBool(PlayAnimatorType::HasTarget, hasTarget);
    _fsmManager->StartUpdate();
}

bool StandState::StartLooking() {
    // Has to be set before `UpdateState`, which does not attack without it. Calling that directly
    // saves waiting for the next update.
    startIsAttack = true;
    if (!playerEntity->DetectionAttack()) return false;
    UpdateState();
    return true;
}

void StandState::LookAfterDelay() {
    // The timer has fired, so its handle is dropped and `ExitState` has nothing left to remove.
    lookTimer = nullptr;
    if (!StartLooking()) playerAnimator->SetAnimator(PlayAnimatorType::Stand);
}

void StandState::UpdateState() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || game->allBossList.empty() || playerEntity->IsThisPausing() || playerEntity->isDeath) return;
    // `CheckWeapon` goes first because `Attack` dereferences the target, which is certain only
    // after a successful detection.
    if (startIsAttack && CheckWeapon()) Attack();
}

// A look still pending would otherwise fire after the state was left and could start an attack
// from there.
void StandState::ExitState() { MyTimeManager::RemoveTimer(std::exchange(lookTimer, nullptr)); }

bool StandState::CheckWeapon() {
    if (!playerEntity->weaponObject) return false;
    // Arming returns true only when the attack was newly made, so the run's buffs are not
    // requested here on each update.
    if (!playerEntity->playerAttack() && playerEntity->ArmWithRemoteAttack()) playerEntity->AddRunBuffs();
    return static_cast<bool>(playerEntity->DetectionAttack());
}

void StandState::Attack() {
    const Ref<BaseEntity> target = playerEntity->bossEntity;
    if (!playerEntity->attackAble) return;
    // `NormalAttackState` reads these by position: the target first, then whether it is in reach.
    _fsmManager->ChangeState(StateType::NormalAttackState, {target, IsInRange(*playerEntity, *target)});
}

void StandState::SetUpMelee() {
    playerEntity->playerInfo->sightRange = kMeleeSight;
    playerEntity->attackAble = _entityObj->GetOrAddComponent<PlayerAttack>();
}

// Attacking

NormalAttackState::NormalAttackState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
    : HeroState(fsmManager, entityObj) {
    EventCenter::Addlistener(MyEventType::LockEnemy, this,
                             [this](Ref<BaseEntity> entity, bool) { lockEntity = entity; });
}

void NormalAttackState::EnterState(const Args& pars) {
    baseEntities = pars.At(0).As<Ref<BaseBossEntity>>();
    isAtkRange = pars.Get<bool>(1);
    playerEntity->isMove = false;
    // Lets the first update decide on an attack at once.
    isAtk = true;
    _fsmManager->StartUpdate();
    if (strWeapon.empty()) strWeapon = EquipTools::GetEquipUse(AllEquipType::Weapon)->equipInfos->subclassType;
    fShootAngle = 0;
    bSiShenShooter = false;
}

void NormalAttackState::UpdateState() {
    if (playerEntity->isDeath || playerEntity->IsThisPausing()) return;

    atkSpeed = playerEntity->playerInfo->atkSpeed();
    // Passed on in each update, so a rate changed during an attack reaches the attack component
    // too.
    playerEntity->attackAble->SetAtkSpeed(atkSpeed);
    if (playerEntity->isDrag) {
        // A chase can be broken off by the joystick at any moment, whereas a strike, shot or spin
        // holds `isAtk` down until it ends.
        if (isMove) isAtk = true;
        if (isAtk) playerEntity->ChangeToMoveState();
    } else if (isAtk) {
        Decide();
    }

    if (bSiShenShooter) {
        Spin();
    } else if (body_fashion::Worn() == body_fashion::kDeathGod) {
        // The wait for the next spin grows only in this state, outside a spin and with the fashion
        // worn.
        fSiShenAtkCountdown += Time::Delta();
    }
}

// Can be entered from any phase, so it ends spin, chase, swing effect and attack alike.
void NormalAttackState::ExitState() {
    if (bSiShenShooter) EndSpin();
    isMove = false;
    playerEntity->moveAble->StopMove();
    EndAttack();
    playerEntity->CloseEffect();
    playerEntity->attackAble->StopAtk();
    ResetAnimatorSpeed();
}

bool NormalAttackState::CanChangeState(const std::string& nextStatename) {
    // A spin yields to death alone. Otherwise a free hero may go anywhere, and a busy one only to
    // the listed states: in mid-shot walking is allowed, standing is not.
    if (bSiShenShooter) return nextStatename == StateType::Death;
    return isAtk || Contains(kInterruptions, nextStatename);
}

void NormalAttackState::Decide() {
    if (!baseEntities || baseEntities->IsDeath() || !baseEntities->Object()->IsActive()) {
        _fsmManager->ChangeState(StateType::StandState, {false});
        return;
    }
    // Lowered only after the check above, since `CanChangeState` would refuse the return to
    // standing while it is down.
    isAtk = false;
    // Only melee needs to close in; a `RemoteAttack` starts from where the hero stands.
    if (playerEntity->playerAttack() && !IsInRange(*playerEntity, *baseEntities)) return Chase();
    StartAttack();
}

void NormalAttackState::Chase() {
    isMove = true;
    playerAnimator->SetAnimator(PlayAnimatorType::Run);
    playerEntity->moveAble->SetDestination(baseEntities->Object(), {this, &NormalAttackState::StartAttack});
}

void NormalAttackState::StartAttack() {
    isMove = false;
    playerAnimator->SetAnimator(PlayAnimatorType::Stand);
    if (WantsToSpin()) return StartSpin();
    playerEntity->attackAble->StartAtk(baseEntities, {this, &NormalAttackState::EndAttack});
}

void NormalAttackState::EndAttack() {
    isAtk = true;
    playerEntity->isMove = true;
}

// The death god's spin

bool NormalAttackState::WantsToSpin() const {
    // The roll comes last and is made once per attack. Rolls of 0 to 24 succeed, so one attack in
    // four spins on average, once more than 2 seconds have been counted.
    return body_fashion::Worn() == body_fashion::kDeathGod && !bSiShenShooter && playerEntity->remoteAttack() &&
           fSiShenAtkCountdown > kSpinCoolDown && Random::Range(0, 100) < kSpinPercent;
}

void NormalAttackState::StartSpin() {
    AudioManager::Instance().PlaySounds(SpinSound(strWeapon));
    const Vec3 position = _entityObj->Position();
    // The target's position is taken at the hero's own height, so he turns towards it without
    // tilting.
    _entityObj->LookAt(WithY(baseEntities->Object()->Position(), position.y));
    bSiShenShooter = true;
    playerEntity->isMove = true;
    // Stored after the turn, because `Spin` measures its angle from the direction of the target.
    defaultRot = _entityObj->Rotation();
    playerAnimator->animator->SetSpeed(kSpinAnimatorSpeed);
    playerEntity->bSiShenAtk = true;
    EffectManager::PlayEffect(kSpinEffect, position, kSpinEffectTime, {.Parent = _entityObj->Parent()});
    // `ReceiveDamage` refuses hits while this flag is up. The timer belongs to the hero and runs
    // for 1.7 seconds, whether or not the spin is over by then.
    CoroutineManager::WaitForSeconds(kSpinImmunity,
                                     {playerEntity, [hero = playerEntity] { hero->bSiShenAtk = false; }});
}

void NormalAttackState::Spin() {
    // Capped at 720, two full turns, so the last shot goes in the direction the spin began with.
    fShootAngle = std::min(fShootAngle + fSiShenSpeed * Time::Delta(), kSpinDegrees);
    fInvaterTime += Time::Delta();
    _entityObj->SetRotation(defaultRot * AngleAxis(fShootAngle, kUp));
    if (fInvaterTime < fInvaterMax) return;

    fInvaterTime = 0;
    playerEntity->attackAble->UserShooting(_entityObj->EulerAngles().y);
    // Tested only after a shot, so a spin that reaches its full angle between two shots waits for
    // the next one before it ends.
    if (fShootAngle < kSpinDegrees) return;

    EndSpin();
    EndAttack();
    if (!level_facts::IsFashionShow()) playerEntity->buffAble->AddBuff(hero_buff::kProtection);
}

void NormalAttackState::EndSpin() {
    fShootAngle = 0;
    // A full interval is left on the clock, so the next spin fires in its first update.
    fInvaterTime = fInvaterMax;
    bSiShenShooter = false;
    ResetAnimatorSpeed();
    fSiShenAtkCountdown = 0;
}

}  // namespace game
