/*
 * Lets a boss car wait, hold back or cast, and asks for the next decision when that is over. The
 * waiting states end by a timer or a repeated check, the casting state by the skill's own stop
 * signal.
 */
#include "actors/cars/boss_car_states.h"

#include "actors/cars/base_car_boss_entity.h"
#include "combat/skills/skill_able.h"

namespace game {

namespace {

constexpr float kCheckPeriod = 0.2f;

}  // namespace

Ref<BaseCarBossEntity> BaseBossCarState::Car() const { return m_selfEntity.As<BaseCarBossEntity>(); }

BossCarDefaultState::BossCarDefaultState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
    : BaseBossCarState(fsmManager, entityObj) {
    // A decision may choose this state again while it is current.
    canRepeatEntry = true;
}

void BossCarDefaultState::EnterState(const Args& pars) {
    Play(PlayAnimatorType::Drive);
    const float wait = GetParam(pars, 0, kUsualWait);
    if (wait > 0) StartTimer(wait, [this] { Decide(); });
}

/// A decision to go on waiting has to be followed by another.
void BossCarDefaultState::RepeatEntry(const Args& pars) {
    // A timer that is still running is kept, so repeated entries cannot put the decision off.
    if (!IsTimerPending()) EnterState(pars);
}

void BossWaitSkillTargetState::EnterState(const Args& pars) {
    m_target = GetParam<Ref<SceneObject>>(pars, 0);
    m_range = GetParam<float>(pars, 1);
    Play(PlayAnimatorType::Drive);
    // Without a target UpdateState would never decide, so bad arguments fail at entry.
    if (!m_target || m_range <= 0) throw Error("!m_target || m_range <= 0");
    _fsmManager->StartUpdate(kCheckPeriod);
}

void BossWaitSkillTargetState::UpdateState() {
    if (m_target && Distance(m_target->Position(), _entityObj->Position()) <= m_range) Decide();
}

void BossCarOnChangeMapState::EnterState(const Args&) {
    _fsmManager->StartUpdate(kCheckPeriod);
    Play(PlayAnimatorType::Drive);
}

void BossCarOnChangeMapState::UpdateState() {
    if (!Car()->IsNearMapChange()) Decide();
}

void BossCarSkillState::EnterState(const Args& pars) {
    m_skill = pars.Get<Shared<Skill>>(0);
    m_skillCtx = pars.Get<Shared<SkillContext>>(1);
    m_selfEntity->isCanRepel = false;
    // Subscribed before the start, so that a skill which stops at once still leads to a decision.
    m_skillCtx->onStop += {this, &BossCarSkillState::OnSkillStopped};
    m_selfEntity->skillAble->StartSkill(m_skill, m_skillCtx);
}

/// Death stops the skill too, and must not lead to the next.
void BossCarSkillState::OnSkillStopped() {
    if (!m_selfEntity->IsOnDeathing()) Decide();
}

void BossCarSkillState::ExitState() {
    // Unsubscribed before the skills are stopped, or that stop would ask for a new decision in the
    // middle of leaving.
    if (m_skillCtx) m_skillCtx->onStop -= {this, &BossCarSkillState::OnSkillStopped};
    m_selfEntity->skillAble->StopAllSkill(false);
    m_skill = nullptr;
    m_skillCtx = nullptr;
    m_selfEntity->isCanRepel = true;
}

bool BossCarSkillState::CanChangeState(const std::string& nextStatename) {
    // A running skill gives way to these three states alone; once it has ended, any state may
    // follow.
    return nextStatename == BossStateType::Death || nextStatename == BossStateType::BossOnPlayerDeath ||
           nextStatename == BossStateType::UnActiveState || !m_selfEntity->skillAble->IsRunning(m_skill);
}

bool BossCarSkillState::CanEnterThisState() { return m_selfEntity->skillAble->IsEnabled(); }

}  // namespace game
