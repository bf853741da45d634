#pragma once

#include "actors/enemies/states/base_boss_state.h"

// The states in which an enemy follows a path.
namespace game {

/// Runs after the hero until a skill is in range; hits do not stop it. Takes {hero, sight flag, stop distance}.
class BossPursueState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void EnterState(const Args& pars) override;
    void UpdateState() override;
    void ExitState() override { StopMoving(); }
    bool CanChangeState(const std::string& nextStatename) override;
    bool CanEnterThisState() override { return CanMove(); }

protected:
    virtual void OnEnter();

private:
    void HeadForTarget();

    Ref<PlayerEntity> m_playerEntity;
    bool m_ignorSight = true;
    float m_mindis = 0;
};

/// Base of the slow walks that end in a rest.
class BossStrollState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void ExitState() override;

protected:
    void StrollTo(Vec3 place, float updatePeriod);
};

/// Walks home, unless it sees the hero on the way.
class BossBackState : public BossStrollState {
public:
    using BossStrollState::BossStrollState;

    void EnterState() override;
    void UpdateState() override;
    bool CanEnterThisState() override { return CanMove(); }
};

/// Walks to a random place near home.
class BossRoundsState : public BossStrollState {
public:
    using BossStrollState::BossStrollState;

    void EnterState() override;
    void UpdateState() override;

private:
    Vec3 RandomPlace() const;
};

}  // namespace game
