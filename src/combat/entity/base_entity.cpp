/*
 * Ties an actor's health, states and time scale together. Damage and healing go through baseInfo,
 * and damage can then lead to OnDeath and, by the share of health left, to a death stage. Without
 * baseInfo both only log an error. SetTimeScale hands the scale on to the animator, movement and
 * rotation, whichever are there.
 */
#include "combat/entity/base_entity.h"

#include "actors/animation/player_animator.h"
#include "combat/buffs/buff_able.h"
#include "combat/effects/effect_manager.h"
#include "combat/movement/ai_move_able.h"
#include "combat/movement/rotation_able.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/update/update_action.h"
#include "foundation/update/update_manager.h"
#include "screens/battle/floating_text/flow_info_manager.h"

namespace game {

REGISTER_COMPONENT(BaseEntity);

namespace {

// The shares of its health below which an actor enters its death stages
constexpr float kFirstStageBelow = 0.66f;
constexpr float kSecondStageBelow = 0.33f;

constexpr const char* kHealEffect = "FX_rw_jiaxue_tx";
constexpr const char* kLifestealEffect = "FX_BUFF_xixue";
constexpr float kHealEffectTime = 3;

// A part that was already assigned wins; only an empty one is looked up on the owner.
template <class Part>
void FindIfEmpty(Ref<Part>& part, const Component& owner) {
    if (!part) part = owner.GetComponent<Part>();
}

}  // namespace

void BaseEntity::Describe(Fields& fields) {
    fields("EntityType", EntityType);
    fields("animator", animator);
    fields("moveAble", moveAble);
    fields("rotationAble", rotationAble);
    fields("buffAble", buffAble);
    fields("traSkill1TipPos", traSkill1TipPos);
    fields("baseInfo", baseInfo);
    fields("FlowFontSize", FlowFontSize);
    fields("traRecvAttack", traRecvAttack);
    fields("testTimeScale", testTimeScale);
}

void BaseEntity::OnFieldsChanged() {
    // Goes on only if testTimeScale itself was edited, so that a change to another field doesn't
    // override a scale set by code.
    if (std::exchange(appliedTestTimeScale, testTimeScale) == testTimeScale) return;
    if (Object()->IsActive() && testTimeScale != timeScale) SetTimeScale(testTimeScale);
}

void BaseEntity::Awake() {
    FindIfEmpty(animator, *this);
    FindIfEmpty(moveAble, *this);
    FindIfEmpty(rotationAble, *this);
    FindIfEmpty(buffAble, *this);
    FindIfEmpty(baseInfo, *this);
}

// vecTraRecvAttack starts afresh from the described list at each Init, and the list itself stays
// as it was.
void BaseEntity::Init(Shared<TableBossInfo>, Shared<KillObject>, Shared<Creat>) { vecTraRecvAttack = traRecvAttack; }

std::string BaseEntity::ChangeState(const std::string& stateName, const Args& pars) {
    const Shared<FsmManager> machine = fsmManager;  // A state may give the entity another.
    return machine ? machine->ChangeState(stateName, pars) : "";
}

std::string BaseEntity::FsmStateType() const { return fsmManager ? fsmManager->StateType() : ""; }

void BaseEntity::ReceiveDamage(const DamageReceiveInfo& info) {
    if (GetBaseInfoIsNull()) return;
    CloseHpAction();
    baseInfo->SetHp(baseInfo->Hp() - info.damage);

    const float left = baseInfo->Hp();
    // NaN fails every comparison and infinity is above 0, so without the second test a broken
    // health value would keep the actor alive.
    if (left <= 0 || !std::isfinite(left)) OnDeath(info);
    if (!traRecvAttack.empty()) EnterDeathStage();
}

void BaseEntity::EnterDeathStage() {
    const float ratio = baseInfo->Hp() / baseInfo->MaxHp();
    // The lower bound comes first, since a share below it is below the other one too. Of 100
    // health, 30 left gives the second stage, 50 the first and 70 none. This runs at each hit, so
    // the same stage can be requested repeatedly.
    if (ratio < kSecondStageBelow) {
        ChangeState(kSecondDeathStage);
    } else if (ratio < kFirstStageBelow) {
        ChangeState(kFirstDeathStage);
    }
}

void BaseEntity::AddHp(float addHp, AddHpFromType fromType) {
    if (GetBaseInfoIsNull()) return;
    AddHpAction();
    baseInfo->SetHp(baseInfo->Hp() + addHp);
    FlowInfoManager::Instance().FlowAddHp(this, addHp);
    PlayAddHpEffect(fromType);
}

void BaseEntity::PlayAddHpEffect(AddHpFromType fromType) {
    const char* effect = fromType == AddHpFromType::Hemophagia ? kLifestealEffect : kHealEffect;
    // The position is in world space because UserLocalSpace is off; the parent only makes the
    // effect move along with the entity.
    EffectManager::PlayEffect(effect, Object()->Position(), kHealEffectTime, {.Parent = Object()});
}

void BaseEntity::Repel(Ref<CharacterController> controller, Vec3 motion, float duration, Action<> callBack) {
    // An entity without baseInfo can be pushed. When the push is refused, callBack is not called.
    if ((baseInfo && !baseInfo->isCanRepel) || !controller) return;

    // Each logic tick moves the controller by motion times the tick's length, so motion is a
    // velocity: 5 units a second for 0.2 seconds gives about 1 unit.
    const auto push = MakeShared<UpdateAction>(
        Action<>(controller, [controller, motion] { controller->Move(motion * UpdateManager::LogicFrameTime); }));
    UpdateManager::RegistLogic(push);
    MyTimeManager::AddTimeTask(duration, [push, callBack, self = Ref(this)] {
        // The push has to stop even if the entity is gone by then; only the callback depends on
        // it.
        UpdateManager::UnRegistLogic(push);
        if (self) callBack();
    });
}

bool BaseEntity::GetBaseInfoIsNull() const {
    if (!baseInfo) Log::Error(Object()->Name() + " 信息基类为空");
    return !baseInfo;
}

// Only compares and spends nothing. Without baseInfo the answer is yes, after the logged error.
bool BaseEntity::GetStamina(float needStamina) const { return GetBaseInfoIsNull() || needStamina <= baseInfo->Mp(); }

void BaseEntity::PausingThis(bool isPausing) {
    isThisPausing = isPausing;
    // Resuming sets the scale to 1, whatever it was before the pause.
    SetTimeScale(isPausing ? 0 : 1);
}

void BaseEntity::SetTimeScale(float scale) {
    if (scale == timeScale) return;
    timeScale = scale;
    if (animator && animator->animator) animator->animator->SetSpeed(scale);
    if (moveAble) moveAble->SetTimeScale(scale);
    if (rotationAble) rotationAble->SetTimeScale(scale);
}

}  // namespace game
