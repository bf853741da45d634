// How an enemy wakes and chooses what to do next.

#include "actors/enemies/base_boss_entity.h"
#include "actors/enemies/states/death_state.h"
#include "actors/enemies/states/fighting_states.h"
#include "actors/enemies/states/moving_states.h"
#include "actors/enemies/states/resting_states.h"
#include "actors/hero/player_entity.h"
#include "combat/queries/detection_range_tools.h"
#include "combat/skills/skill_able.h"
#include "foundation/events/event_center.h"
#include "level/control/game_manager.h"

namespace game {

namespace {

// Seconds. It is an upper bound, because BossAwaitAtkState also decides on its own updates and may
// draw a skill before the time is up.
constexpr float kWaitWithoutSkill = 1;
constexpr float kChaseInsideRange = 3;  ///< A chase aims this much nearer than the skill reaches.

Shared<BossFsm> StandardMachine(BaseBossEntity& entity) {
    using namespace BossStateType;
    const auto machine = MakeShared<BossFsm>();
    // The context is filled before the regions are added, because the states' constructors read
    // it: BaseBossState copies SelfEntity out of it and BossBearAttackState measures its clip
    // through Animator.
    machine->Context()->SelfEntity = entity;
    machine->Context()->Animator = entity.animator;

    const Ref<SceneObject> object = entity.Object();
    machine->Region<BossUnActiveState>(UnActiveState, object);
    machine->Region<BPStandState>(StandState, object);
    machine->Region<BossBearAttackState>(BossStateType::BearAttackState, object);
    machine->Region<BPDeathState>(Death, object);
    machine->Region<BossPursueState>(PursueState, object);
    machine->Region<BossBackState>(BackState, object);
    machine->Region<BossSkillState>(SkillState, object);
    machine->Region<BossRoundsState>(RoundsState, object);
    machine->Region<BossAwaitAtkState>(BossAwaitState, object);
    // The using directive above makes the bare name ambiguous between the state's class and its
    // name constant, so this line and the next qualify both.
    machine->Region<game::BossOnPlayerDeath>(BossStateType::BossOnPlayerDeath, object);
    machine->Region<game::BossIntermediateState>(BossStateType::BossIntermediateState, object);
    return machine;
}

}  // namespace

Shared<BossFsm> BaseBossEntity::BossFsmManager() const { return fsmManager.As<BossFsm>(); }

void BaseBossEntity::InitFsmManager() {
    // An entity that already holds a BossFsm keeps it, so a repeated call only sets the default
    // states again.
    if (!BossFsmManager()) fsmManager = StandardMachine(*this);
    fsmManager->SetDefaultState(BossStateType::StandState, BossStateType::BossIntermediateState, {});
}

// Reaches SetWartime on each listening enemy. The sender hears its own call at distance 0 if it
// listens, which is how one that sees the hero wakes itself along with its neighbours.
void BaseBossEntity::BroadcastWarTime() {
    if (!wartime) EventCenter::Broadcast(MyEventType::Wartime, Ref<BaseBossEntity>(this), true);
}

// Handles the Wartime event, and is also called directly by a resting state with false to put the
// enemy back on watch. Removing the listener first means that repeated calls leave at most one
// registration. An awake enemy does not listen, and a dead one is not registered again.
void BaseBossEntity::SetWartime(Ref<BaseBossEntity> sender, bool b) {
    EventCenter::Removelistener(MyEventType::Wartime, this, &BaseBossEntity::SetWartime);
    if (m_isDeath) return;
    wartime = b && sender && Distance(sender->Object()->Position(), Object()->Position()) <= kAlarmRange;
    if (wartime) {
        // The decision can lead to StandState, whose entry calls this method again with false, so
        // nothing that touches wartime or the listener may follow it here.
        AutoChangeState(false);
    } else {
        EventCenter::Addlistener(MyEventType::Wartime, this, &BaseBossEntity::SetWartime);
    }
}

Ref<PlayerEntity> BaseBossEntity::GetInSightRangePlayer() {
    return DetectionRangeTools::GetInRangePlayer(Object()->Position(), baseInfo->sightRange);
}

Ref<PlayerEntity> BaseBossEntity::Hero() {
    const Ref<GameManager> level = GameManager::Instance();
    return level ? level->playerEntity : nullptr;
}

Ref<PlayerEntity> BaseBossEntity::LivingHero() {
    const Ref<PlayerEntity> hero = Hero();
    return hero && !hero->isDeath ? hero : nullptr;
}

// Takes the first case that applies: switched off, no living hero, no skills, no skill drawn, out
// of range, cooling down, and only then a cast. It returns what ChangeState reports, which
// BossPursueState compares with PursueState to learn whether the chase goes on. A skill is drawn
// afresh on each call, so two decisions in a row may weigh different ranges.
std::string BaseBossEntity::AutoChangeState(bool ignoreSign) {
    // It was hidden in a state that would not end just then.
    if (!Object()->IsActive()) return ChangeState(BossStateType::UnActiveState);

    const Ref<PlayerEntity> hero = LivingHero();
    if (!hero) return ChangeState(BossStateType::BossOnPlayerDeath);
    if (!skillAble) return ChangeState(BossStateType::StandState);

    const Shared<SkillContext> ctx = skillAble->CreateContext(hero);
    const Shared<Skill> skill = GetAttackSkill(ctx);
    if (!skill) return ChangeState(BossStateType::BossAwaitState, {kWaitWithoutSkill, hero->Object()});
    // A skill with a range of 10 sends a stop distance of 7, so the enemy arrives with room to
    // spare. BossPursueState raises small results: a range of 4 gives 1 here and 2.5 there.
    if (!skillAble->IsInRange(skill, ctx))
        return ChangeState(BossStateType::PursueState, {hero, ignoreSign, skill->range - kChaseInsideRange});
    if (!skillAble->IsCanUse(skill)) return ChangeToSkillCantUseState(ctx, skill);
    BeforeCast(skill);
    // The qualified call runs this class's version even where a subclass overrides it.
    return BaseBossEntity::UseSpecielSkill(skill, ctx);
}

// From SkillState the way leads through StandState, which BossSkillState allows once its skill has
// stopped running. The arguments must keep this order, since that state reads the skill at 0 and
// the context at 1.
std::string BaseBossEntity::UseSpecielSkill(Shared<Skill> skill, Shared<SkillContext> ctx) {
    // A state cannot follow itself.
    if (FsmStateType() == BossStateType::SkillState) ChangeState(BossStateType::StandState);
    return ChangeState(BossStateType::SkillState, {skill, ctx});
}

// With 1.2 seconds of cooldown left, the await state's timer is set to 1.2 seconds and the enemy
// faces its target meanwhile.
std::string BaseBossEntity::ChangeToSkillCantUseState(Shared<SkillContext> ctx, Shared<Skill> skill) {
    return ChangeState(BossStateType::BossAwaitState, {skillAble->GetRemainingCD(skill), ctx->TargetNode()});
}

// Draws by chance alone and ignores the context; AutoChangeState tests range and cooldown
// afterwards. It needs skillAble to be set, which AutoChangeState checks first, and gives null
// when there is no skillInfo.
Shared<Skill> BaseBossEntity::GetAttackSkill(Shared<SkillContext>) {
    if (!skillAble->skillInfo) return nullptr;
    return skillAble->GetSkill(Random::Range(0, Count(skillAble->skillInfo->skills)));
}

}  // namespace game
