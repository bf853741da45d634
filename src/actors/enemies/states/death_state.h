#pragma once

#include "actors/enemies/states/base_boss_state.h"

namespace game {

/// Falls, lies a while, sinks into the ground and returns to the pool. Takes {the killing hit}.
class BPDeathState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void EnterState(const Args& pars) override;
    void UpdateState() override;
    bool CanChangeState(const std::string& nextStatename) override;

private:
    void Fall(const DamageReceiveInfo& hit);
    PlayAnimatorType FallFrom(const DamageReceiveInfo& hit) const;
    void Sink();
};

}  // namespace game
