/*
 * Chooses a boss's skill by the hero's distance, and swaps the chase of two bosses for a buffed
 * one. GetAttackSkill compares the distance with the limit in the boss's info and asks for a far
 * or a near skill; how a far one is picked is left to the subclass. The buffed chase goes in at
 * InitFsmManager, after the base has run, because it needs the finished machine.
 */
#include "actors/bosses/far_near_bosses.h"

#include "combat/buffs/buff_able.h"
#include "combat/skills/skill_able.h"

namespace game {

namespace {

template <class RunState>
void ReplaceChase(const BaseBossEntity& boss) {
    const Shared<FsmManager> machine = boss.fsmManager;
    // A machine that already holds the buffed chase keeps it, so a repeated InitFsmManager does
    // not build a second state.
    if (machine->GetState(BossStateType::PursueState).As<RunState>()) return;
    machine->RegionOrOverrideState(BossStateType::PursueState, MakeShared<RunState>(machine.Get(), boss.Object()));
}

}  // namespace

REGISTER_COMPONENT(Boss05Info);
REGISTER_COMPONENT(Boss0602Info);
REGISTER_COMPONENT(Boss05Entity);
REGISTER_COMPONENT(Boss06Entity);
REGISTER_COMPONENT(Boss0504Entity);
REGISTER_COMPONENT(Boss0602Entity);

void FarNearBossInfo::Describe(Fields& fields) {
    BossInfo::Describe(fields);
    fields("RemoteMinRange", RemoteMinRange);
    fields("meleeSkillIndexs", meleeSkillIndexs);
    fields("remoteSkillIndexs", remoteSkillIndexs);
}

Shared<Skill> FarNearBossEntity::GetAttackSkill(Shared<SkillContext> ctx) {
    const float distance = Distance(Object()->Position(), ctx->TargetNode()->Position());
    // The limit itself counts as near: with RemoteMinRange 10, a hero at 10 gets a near skill and
    // one at 10.5 a far one.
    return distance > Ranges().RemoteMinRange ? GetRemoteSkill() : GetMeleeSkill();
}

Shared<Skill> FarNearBossEntity::GetMeleeSkill() {
    const std::vector<int>& near = Ranges().meleeSkillIndexs;
    // The draw is a place in the list, and the entry there is the skill's index: {2, 5} gives
    // skill 2 or 5. With both lists empty the fallback throws.
    return near.empty() ? GetRemoteSkill() : skillAble->GetSkill(near.at(Random::Range(0, Count(near))));
}

Shared<Skill> Boss05Entity::GetRemoteSkill() {
    if (Ranges().remoteSkillIndexs.empty()) throw Error("Boss05的远程技能列表没配");
    return skillAble->GetSortSkill();
}

Shared<Skill> Boss06Entity::GetRemoteSkill() {
    if (Ranges().remoteSkillIndexs.empty()) throw Error(Object()->Name() + " has no far skills");
    return skillAble->GetFirstCanUseOrMinCDSkillByIndexs(Ranges().remoteSkillIndexs);
}

template <class Kind>
void BuffedPursueState<Kind>::EnterState(const Args& pars) {
    // Before the chase, which takes its speed from the attributes and may end at once.
    for (const std::string& buff : m_selfEntity.As<Kind>()->runBuffs) m_selfEntity->buffAble->AddBuff(buff);
    BossPursueState::EnterState(pars);
}

template <class Kind>
void BuffedPursueState<Kind>::ExitState() {
    BossPursueState::ExitState();
    // The list is read again here, so it must not change during a chase, or a buff would stay on.
    for (const std::string& buff : m_selfEntity.As<Kind>()->runBuffs) m_selfEntity->buffAble->RemoveBuff(buff);
}

void Boss0504Entity::Describe(Fields& fields) {
    Boss05Entity::Describe(fields);
    fields("runBuffs", runBuffs);
}

void Boss0504Entity::InitFsmManager() {
    Boss05Entity::InitFsmManager();
    ReplaceChase<Boss0504EntityRunState>(*this);
}

void Boss0602Entity::Describe(Fields& fields) {
    Boss06Entity::Describe(fields);
    fields("runBuffs", runBuffs);
}

void Boss0602Entity::InitFsmManager() {
    Boss06Entity::InitFsmManager();
    ReplaceChase<Boss0602EntityRunState>(*this);
}

}  // namespace game
