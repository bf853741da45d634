#pragma once

#include "actors/enemies/states/base_boss_state.h"

// The states of an enemy that stands and fights.
namespace game {

/// Casts a skill to its end. Takes {skill, context}.
class BossSkillState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void EnterState(const Args& pars) override;
    void ExitState() override;
    bool CanChangeState(const std::string& nextStatename) override;
    bool CanEnterThisState() override;

private:
    void OnSkillStopped();

    Shared<Skill> m_skill;
    Shared<SkillContext> m_skillCtx;
};

/// Faces the hero while a skill cools down. Takes {seconds, the object to face}.
class BossAwaitAtkState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void EnterState(const Args& pars) override;
    void UpdateState() override;
    void ExitState() override;

private:
    void TurnToFace() const;

    Ref<SceneObject> m_lookTo;
};

/// An enemy's "BearAttackState": it flinches from a hit, for as long as its clip lasts.
class BossBearAttackState : public BaseBossState {
public:
    BossBearAttackState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);

    void EnterState() override;
    void ExitState() override;
    bool CanChangeState(const std::string& nextStatename) override;

private:
    float m_uAtkAnimationLength = 1;
};

}  // namespace game
