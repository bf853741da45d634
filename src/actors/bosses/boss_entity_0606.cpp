/*
 * Runs a boss that loses parts of its body during the fight and is whole again when reused.
 * Creation records the placements, animators and skill order; each `Init` restores them before the
 * base sets up the boss. A shed state plays its clip, calls `Shed`, and lets the boss act again
 * after a pause.
 */
#include "actors/bosses/boss_entity_0606.h"

#include "actors/animation/player_animator.h"
#include "actors/enemies/states/resting_states.h"
#include "combat/skills/skill_able.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/tasks/coroutine_manager.h"

namespace game {

namespace {

void SetHittable(const SceneObject& part, bool hittable) {
    if (const auto collider = part.GetComponent<CapsuleCollider>()) collider->SetEnabled(hittable);
}

template <class T>
void DropFirst(std::vector<T>& list) {
    if (!list.empty()) list.erase(list.begin());
}

// `EnterState` turns `bCanEnter` off and only `Reset` turns it back on, so each new life has to
// begin with it.
template <class State>
void RegisterFresh(const BaseBossEntity& boss, const std::string& name) {
    boss.fsmManager->Region<State>(name, boss.Object());
    boss.fsmManager->GetState(name).As<State>()->Reset();
}

}  // namespace

REGISTER_COMPONENT(BossEntity0606);

void BossEntity0606::Describe(Fields& fields) {
    Boss10Entity::Describe(fields);
    fields("body", body);
}

void BossEntity0606::OnCreate() {
    Boss10Entity::OnCreate();
    for (const Ref<SceneObject>& part : body) {
        SetHittable(*part, true);
        // Attached before its placement is read, so that the recorded values are relative to the
        // boss, as `Reassemble` needs them.
        part->SetParent(Object());
        bodyPlacements.push_back({part->LocalPosition(), part->LocalRotation()});
    }
    // Copies, which stay complete when `Shed` shortens the live lists.
    allAnimators = PartAnimators();
    allSkillIndexs = skillAble->skillSortIndexs;
}

void BossEntity0606::Init(const BossSetting& setting) {
    Reassemble();
    Boss10Entity::Init(setting);
}

void BossEntity0606::Reassemble() {
    for (int i = 0; i < Count(body); ++i) {
        SceneObject& part = *body.at(i);
        part.SetParent(Object());
        part.SetLocalPosition(bodyPlacements.at(i).position);
        part.SetLocalRotation(bodyPlacements.at(i).rotation);
        SetHittable(part, true);
    }
    PartAnimators() = allAnimators;
    skillAble->skillSortIndexs = allSkillIndexs;
}

void BossEntity0606::InitFsmManager() {
    Boss10Entity::InitFsmManager();
    RegisterFresh<BPOpeningState>(*this, BossStateType::BossOpeningState);
    RegisterFresh<BossDeath1State>(*this, BossStateType::BossDeath1State);
    RegisterFresh<BossDeath2State>(*this, BossStateType::BossDeath2State);
    // Comes last, since the state has to be registered before it can be entered.
    ChangeState(BossStateType::BossOpeningState);
}

// The lists lose their first entry but `body` keeps its length, so parts must go in order: part 0,
// then part 1, which by then heads the lists.
void BossEntity0606::Shed(int part) {
    DropFirst(skillAble->skillSortIndexs);
    DropFirst(PartAnimators());
    DropFirst(vecTraRecvAttack);
    SetHittable(*body.at(part), false);
    // Moves it up beside the boss, so it no longer follows the boss's movement.
    body.at(part)->SetParent(Object()->Parent());
}

void BossEntity0606::SetTimeScale(float scale) {
    Boss10Entity::SetTimeScale(scale);
    // Uses the full list, so that parts already shed change speed too.
    for (const Ref<PlayerAnimator>& part : allAnimators) {
        if (part && part->animator) part->animator->SetSpeed(TimeScale());
    }
}

void BossEntity0606::StopAllBehaviour() {
    Boss10Entity::StopAllBehaviour();
    for (const Ref<SceneObject>& part : body) {
        if (part) SetHittable(*part, false);
    }
}

// Returns the live list itself, which callers change. The boss's animator must be a
// `PlayerAnimator0606`.
std::vector<Ref<PlayerAnimator>>& BossEntity0606::PartAnimators() const {
    return animator.As<PlayerAnimator0606>()->animator;
}

BossShedState::BossShedState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj, int part,
                             PlayAnimatorType animation)
    : BaseBossState(fsmManager, entityObj), boss(m_selfEntity.As<BossEntity0606>()), part(part), animation(animation) {
    if (!boss) throw Error("only a BossEntity0606 has parts to shed");
}

void BossShedState::EnterState() {
    bToStand = bCanEnter = false;
    // Played before `Shed`, while the part's animator is still on the list and can receive the
    // clip.
    Play(animation);
    boss->Shed(part);
    CoroutineManager::WaitForSeconds(fOpeningTime, {this, &BossShedState::Recover});
}

void BossShedState::Recover() {
    // The boss may be gone or dead when the wait ends. Setting `bToStand` here also lets `Decide`
    // leave the state, and a second call does nothing.
    if (!boss || boss->IsDeath() || std::exchange(bToStand, true)) return;
    Decide();
}

bool BossShedState::CanChangeState(const std::string& nextStatename) {
    return bToStand || nextStatename == BossStateType::Death;
}

}  // namespace game
