/*
 * Runs a boss that drives: it decides on skills, swerves when the hero hits it, and stops with the
 * fight. AutoChangeState makes the decision and hands the wait or the cast to a state of the
 * machine from CarMachine. InitFsmManager and SetComponentInfo switch on the listener, the
 * movement and the collision with the hero's car, and StopAllBehaviour switches them off, so a car
 * that is used again needs both.
 */
#include "actors/cars/base_car_boss_entity.h"

#include "actors/cars/boss_car_avoidance.h"
#include "actors/cars/boss_car_lenzs_law.h"
#include "actors/cars/boss_car_states.h"
#include "actors/cars/car_data_processing.h"
#include "actors/cars/hero_car_form.h"
#include "actors/enemies/states/death_state.h"
#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/skills/skill_able.h"
#include "engine/physics/character_controller.h"
#include "foundation/events/event_center.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"

namespace game {

REGISTER_COMPONENT(BaseCarBossEntity);
REGISTER_COMPONENT(BaseCarBossInfo);

namespace {

constexpr float kMapChangeZ = 3500;
constexpr float kWaitWithoutSkill = 2;
constexpr float kWaitAfterCoolDown = 0.1f;
constexpr float kSwerveTime = 0.2f;
constexpr const char* kHitFromBehindBuff = "BossCarOndamageAddSpeed";
constexpr const char* kHitFromAheadBuff = "BossCarOndamageReduceSpeed";

Shared<BossFsm> CarMachine(BaseCarBossEntity& entity) {
    const auto machine = MakeShared<BossFsm>();
    machine->Context()->SelfEntity = entity;
    machine->Context()->Animator = entity.animator;

    const Ref<SceneObject> object = entity.Object();
    machine->Region<BossUnActiveState>(BossStateType::UnActiveState, object);
    machine->Region<BossCarDefaultState>(BossStateType::BossCarDefaultState, object);
    machine->Region<BPDeathState>(BossStateType::Death, object);
    machine->Region<BossCarSkillState>(BossStateType::SkillState, object);
    machine->Region<BossCarIntermediateState>(BossStateType::BossIntermediateState, object);
    machine->Region<BossWaitSkillTargetState>(BossStateType::BossWaitSkillTargetState, object);
    machine->Region<BossCarOnChangeMapState>(BossStateType::BossCarOnChangeMapState, object);
    return machine;
}

}  // namespace

void BaseCarBossEntity::Describe(Fields& fields) {
    BaseBossEntity::Describe(fields);
    fields("carMoveAble", carMoveAble);
    fields("carMoveController", carMoveController);
    fields("carLenzs", carLenzs);
    fields("carAvoidance", carAvoidance);
}

void BaseCarBossEntity::Init(const BossSetting& setting) {
    BaseBossEntity::Init(setting);
    // No kill task lists a placed car, but only a listed one is raced against and moved back with the runway.
    if (setting.Creat) GameManager::Instance()->allBossList.push_back(this);
}

void BaseCarBossEntity::InitFsmManager() {
    // A machine that exists already is kept with its states, and just its default is set again.
    if (!BossFsmManager()) fsmManager = CarMachine(*this);
    fsmManager->SetDefaultState(BossStateType::BossCarDefaultState, BossStateType::BossIntermediateState, {});
    // Every stop ends this, so one that comes back from the pool has to listen anew. `Init` adds the hero's death.
    EventCenter::Removelistener(MyEventType::CompleteLevelAllTask, this, &BaseCarBossEntity::OnCompleteLevelAllTask);
    // Taken off just before, so it listens once even if no stop came in between.
    EventCenter::Addlistener(MyEventType::CompleteLevelAllTask, this, &BaseCarBossEntity::OnCompleteLevelAllTask);
}

void BaseCarBossEntity::SetComponentInfo() {
    BaseBossEntity::SetComponentInfo();
    carMoveAble->RegistCarInfo(carMoveAble->carInitConfig, true);
    carMoveAble->isAcce = true;
    if (carLenzs) carLenzs->StartLenzs(Hero()->carDataProcessing);
    // Undoes what StopAllBehaviour left behind, as a stopped car lets the hero's car pass.
    LetHeroThrough(false);
}

// The decision

std::string BaseCarBossEntity::ChangeState(const std::string& stateName, const Args& pars) {
    // CarMachine registers no such state, so the request is dropped with an empty answer and the
    // car stays in its present state.
    return stateName == BossStateType::BearAttackState ? "" : BaseBossEntity::ChangeState(stateName, pars);
}

bool BaseCarBossEntity::IsNearMapChange() const { return Object()->Position().z >= kMapChangeZ; }

std::string BaseCarBossEntity::AutoChangeState(bool) {
    const Ref<PlayerEntity> hero = LivingHero();
    if (!hero) return ChangeState(BossStateType::UnActiveState);
    // Comes before the choice of a skill, so that no new cast is chosen from z 3500 on.
    if (IsNearMapChange()) return ChangeState(BossStateType::BossCarOnChangeMapState);

    const Shared<SkillContext> ctx = skillAble->CreateContext(hero);
    const Shared<Skill> skill = GetAttackSkill(ctx);
    if (!skill) return ChangeState(BossStateType::BossCarDefaultState, {kWaitWithoutSkill});
    // Range comes before the cooldown, so a car that is too far off deals with the distance while
    // the skill is still cooling down.
    if (!skillAble->IsInRange(skill, ctx))
        return ChangeState(BossStateType::BossWaitSkillTargetState, {hero->Object(), skill->range});
    if (!skillAble->IsCanUse(skill)) return ChangeToSkillCantUseState(ctx, skill);

    // A state cannot follow itself.
    if (FsmStateType() == BossStateType::SkillState) ChangeState(BossStateType::BossCarDefaultState);
    return ChangeState(BossStateType::SkillState, {skill, ctx});
}

std::string BaseCarBossEntity::ChangeToSkillCantUseState(Shared<SkillContext>, Shared<Skill> skill) {
    // The extra 0.1 s keeps the next decision from coming just before the skill is ready: 1.5 s
    // left gives a wait of 1.6 s.
    return ChangeState(BossStateType::BossCarDefaultState, {skillAble->GetRemainingCD(skill) + kWaitAfterCoolDown});
}

// Hits

void BaseCarBossEntity::ReceiveDamage(const DamageReceiveInfo& info) {
    // The base goes first, because IsDeath below has to see the result of this hit.
    BaseBossEntity::ReceiveDamage(info);
    // A hit without a position has no side to swerve from, and one that is not the hero's does not
    // push the car about.
    if (!IsDeath() && info.hitFromPosition && info.fromEntity.As<PlayerEntity>()) Swerve(*info.hitFromPosition);
}

void BaseCarBossEntity::Swerve(Vec3 hitFrom) {
    const Vec3 away = Object()->Position() - hitFrom;
    // The cars race towards greater z. A car at z 100 that is hit from z 90 has away.z = 10, so
    // the hit came from behind; an equal z counts as ahead.
    buffAble->AddBuff(away.z > 0 ? kHitFromBehindBuff : kHitFromAheadBuff);
    carMoveAble->UpdateDirection(Normalized(away));
    carMoveAble->PlayWheelTrace(kSwerveTime);
    // Avoidance could steer against the swerve, so it pauses until `recover` runs 0.2 s later.
    carAvoidance->SetEnabled(false);

    const auto recover = [this] {
        carAvoidance->SetEnabled(true);
        carMoveAble->StopDirection();
    };
    MyTimeManager::AddTimeTask(kSwerveTime, {this, recover});
}

// Stopping

void BaseCarBossEntity::GiveUp() {
    SetIsActivate(false);  // Or the alarm could start its decision again.
    StopAllBehaviour();
}

void BaseCarBossEntity::StopAllBehaviour() {
    BaseBossEntity::StopAllBehaviour();
    EventCenter::Removelistener(MyEventType::CompleteLevelAllTask, this, &BaseCarBossEntity::OnCompleteLevelAllTask);
    carMoveAble->StopMove(true, nullptr);
    // A car may have no carLenzs, and SetComponentInfo makes the same check.
    if (carLenzs) carLenzs->SetEnabled(false);
    LetHeroThrough(true);
}

/// It stops dead, and the hero may be right behind it.
void BaseCarBossEntity::LetHeroThrough(bool through) {
    const Ref<PlayerEntity> hero = Hero();
    // A hero without car data has no car collider to deal with here.
    if (!hero || !hero->carDataProcessing) return;
    // This changes one pair of colliders; what else the car collides with stays as it is.
    GetComponent<BoxCollider>()->IgnoreCollision(*hero->GetComponent<HeroCarForm>()->carCollider, through);
}

}  // namespace game
