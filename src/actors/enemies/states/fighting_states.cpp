/*
 * Runs an enemy's cast, its wait between casts and its flinch. Each normally ends by handing back
 * to the entity's decision: the cast when the skill reports its stop, the wait on an update or its
 * timer, the flinch on its timer. Until then CanChangeState decides what may break in on a cast or
 * a flinch.
 */
#include "actors/enemies/states/fighting_states.h"

#include "actors/animation/player_animator.h"
#include "combat/movement/rotation_able.h"
#include "combat/skills/skill_able.h"
#include "foundation/util/tools.h"

namespace game {

namespace {

constexpr float kAwaitPeriod = 0.5f;

}  // namespace

void BossSkillState::EnterState(const Args& pars) {
    m_skill = pars.Get<Shared<Skill>>(0);
    m_skillCtx = pars.Get<Shared<SkillContext>>(1);
    m_selfEntity->isCanRepel = false;
    // Subscribes before StartSkill, so a skill that stops while starting is still noticed. With
    // handleEntityState set, this state makes no decision at the skill's end.
    if (!m_skillCtx->handleEntityState) m_skillCtx->onStop += {this, &BossSkillState::OnSkillStopped};
    if (m_skillCtx->target) _entityObj->LookAt(m_skillCtx->TargetNode()->Position());
    m_selfEntity->skillAble->StartSkill(m_skill, m_skillCtx);
}

void BossSkillState::OnSkillStopped() {
    if (!m_selfEntity->IsOnDeathing()) Decide();
}

void BossSkillState::ExitState() {
    // Unsubscribes before StopAllSkill; otherwise the stop could call OnSkillStopped and start a
    // decision in the middle of this exit.
    if (m_skillCtx) m_skillCtx->onStop -= {this, &BossSkillState::OnSkillStopped};
    m_selfEntity->skillAble->StopAllSkill(false);
    m_skill = nullptr;
    m_skillCtx = nullptr;
    m_selfEntity->isCanRepel = true;
}

// While the skill runs, only the deaths and the hero's death get through, so a hit cannot turn a
// cast into a flinch.
bool BossSkillState::CanChangeState(const std::string& nextStatename) {
    return nextStatename == BossStateType::Death || nextStatename == BossStateType::BossOnPlayerDeath ||
           nextStatename == BossStateType::BossDeath1State || nextStatename == BossStateType::BossDeath2State ||
           !m_selfEntity->skillAble->IsRunning(m_skill);
}

bool BossSkillState::CanEnterThisState() { return m_selfEntity->skillAble->IsEnabled(); }

void BossAwaitAtkState::EnterState(const Args& pars) {
    m_lookTo = GetParam<Ref<SceneObject>>(pars, 1);
    Play(PlayAnimatorType::AtkAwait);
    TurnToFace();
    _fsmManager->StartUpdate(kAwaitPeriod);
    StartTimer(GetParam<float>(pars, 0), [this] { Decide(); });
}

// Does not sit out the whole cooldown: with 2 seconds left it decides again after 0.5, when
// another skill may be drawn. If the answer is to wait on, the state stays, since it cannot follow
// itself, and the timer keeps running.
void BossAwaitAtkState::UpdateState() {
    TurnToFace();
    Decide();
}

// Replaces the base's exit, so it must cancel the timer itself, or the timer would force a
// decision during a later state.
void BossAwaitAtkState::ExitState() {
    CancelTimer();
    m_lookTo = nullptr;
}

void BossAwaitAtkState::TurnToFace() const {
    if (!m_lookTo || !m_selfEntity->rotationAble) return;
    m_selfEntity->rotationAble->Object()->LookAt(WithY(m_lookTo->Position(), _entityObj->Position().y));
}

// Measures the clip once, when the state is built. Without an animator the flinch lasts the
// default 1 second.
BossBearAttackState::BossBearAttackState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
    : BaseBossState(fsmManager, entityObj) {
    if (const Ref<PlayerAnimator> facade = m_context->Animator)
        m_uAtkAnimationLength = Tools::GetLengthByName(PlayAnimatorType::UAtk, facade->animator);
}

void BossBearAttackState::EnterState() {
    StopMoving();
    Play(PlayAnimatorType::UAtk);
    StartTimer(m_uAtkAnimationLength, [this] { m_selfEntity->AutoChangeState(true); });
}

void BossBearAttackState::ExitState() {
    Play(PlayAnimatorType::AtkAwait);
    CancelTimer();
}

// Until the clip's time is up, only Death, SkillState or an entity already dead breaks the flinch.
// StartTimer clears the timer before its action, so the closing decision passes.
bool BossBearAttackState::CanChangeState(const std::string& nextStatename) {
    return nextStatename == BossStateType::Death || nextStatename == BossStateType::SkillState ||
           m_selfEntity->IsDeath() || !IsTimerPending();
}

}  // namespace game
