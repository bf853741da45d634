#pragma once

#include "actors/animation/player_animator.h"
#include "actors/npcs/base_npc_entity.h"

namespace game {

/// An NPC at rest. It is entered with the NPC.
class NpcStandState : public BaseState {
public:
    using BaseState::BaseState;
    using BaseState::EnterState;

    void EnterState(const Args& pars) override {
        pars.Get<Ref<BaseNpcEntity>>(0)->animator->PlayAnimation(PlayAnimatorType::Stand);
    }
};

}  // namespace game
