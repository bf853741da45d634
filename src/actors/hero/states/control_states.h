#pragma once

#include "actors/hero/states/hero_state.h"
#include "foundation/types/play_animator_type.h"

// The states that take control away from the player.

namespace game {

class TimeManager;

/// A trap's knock-back, entered with its `DamageReceiveInfo`.
class PlayerBearAttackState : public HeroState {
public:
    using HeroState::HeroState;
    void EnterState(const Args& pars) override;
    void ExitState() override;
    bool CanChangeState(const std::string& nextStatename) override;

private:
    void EndKnockBack();

    float time = 0;         ///< The length of the flinch.
    bool isChange = false;  ///< It is over.
    Shared<TimeManager> m_timer;
};

/// A stun or a scripted crouch, entered through `PlayerEntity::BearControl`.
class PlayerBearControlState : public HeroState {
public:
    using HeroState::HeroState;
    void EnterState(const Args& pars) override;
    void ExitState() override;
    bool CanChangeState(const std::string& nextStatename) override;

private:
    void PlayThenCallBack(PlayAnimatorType clip);

    std::string function;
    Action<> functionCallBack;
};

/// From the loss of the last health until a resurrection.
class PlayerDeathState : public HeroState {
public:
    using HeroState::HeroState;
    void EnterState() override;
    bool CanChangeState(const std::string& nextStatename) override;
};

}  // namespace game
