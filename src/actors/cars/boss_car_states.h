#pragma once
// The states of a boss car. It drives on in all of them.

#include "actors/enemies/states/base_boss_state.h"
#include "actors/enemies/states/resting_states.h"

namespace game {

class BaseCarBossEntity;

/// What the states of a boss car share: a way to its car, and an entry that takes no arguments.
class BaseBossCarState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;
    void EnterState(const Args& /*pars*/) override {}

protected:
    /// Nothing for another kind of enemy.
    Ref<BaseCarBossEntity> Car() const;
};

/// Waits for the next decision. Takes {seconds}; with 0 it waits for ever.
class BossCarDefaultState : public BaseBossCarState {
public:
    static constexpr float kUsualWait = 3;

    BossCarDefaultState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);
    void EnterState(const Args& pars) override;
    void RepeatEntry(const Args& pars) override;
};

/// Waits until its target is within a skill's range. Takes {the target's object, the range}.
class BossWaitSkillTargetState : public BaseBossCarState {
public:
    using BaseBossCarState::BaseBossCarState;
    void EnterState(const Args& pars) override;
    void UpdateState() override;

private:
    Ref<SceneObject> m_target;
    float m_range = 0;
};

/// Holds its fire until the runway has been moved back, which would leave its shots behind.
class BossCarOnChangeMapState : public BaseBossCarState {
public:
    using BaseBossCarState::BaseBossCarState;
    void EnterState(const Args& pars) override;
    void UpdateState() override;
};

/// Casts a skill to its end, without turning to the target. Takes {skill, context}.
class BossCarSkillState : public BaseBossCarState {
public:
    using BaseBossCarState::BaseBossCarState;
    void EnterState(const Args& pars) override;
    void ExitState() override;
    bool CanChangeState(const std::string& nextStatename) override;
    bool CanEnterThisState() override;

private:
    void OnSkillStopped();

    Shared<Skill> m_skill;
    Shared<SkillContext> m_skillCtx;
};

/// A car rests between two states as any enemy does.
class BossCarIntermediateState : public BossIntermediateState {
public:
    using BossIntermediateState::BossIntermediateState;
};

}  // namespace game
