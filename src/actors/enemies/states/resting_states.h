#pragma once

#include "actors/enemies/states/base_boss_state.h"

// The states in which an enemy is not fighting.
namespace game {

/// Switched off; only switching it on ends this.
class BossUnActiveState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void EnterState() override { Play(PlayAnimatorType::Stand); }
    bool CanChangeState(const std::string&) override { return m_selfEntity->IsActivate(); }
};

/// Looks out for the hero and listens for the alarm.
class BPStandState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void EnterState() override;
    void UpdateState() override { RaiseAlarmOnSight(); }
};

/// Stands until the hero is revived.
class BossOnPlayerDeath : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void EnterState() override { Play(PlayAnimatorType::Stand); }
};

/// A moment's rest in place of a state that refused entry. Takes {name left, name refused, its arguments}.
class BossIntermediateState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void EnterState(const Args& pars) override;

private:
    std::string m_fromStateName;
    std::string m_toStateName;
};

/// A boss's entrance, which only its death cuts short.
class BPOpeningState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    bool CanChangeState(const std::string& nextStatename) override;
    /// Lets it be performed again.
    void Reset();

private:
    float fAnimTime = 0;
    bool bToStand = true;
    float fOpeningTime = 3.167f;
    Ref<SceneObject> startEff;
};

}  // namespace game
