#pragma once

#include "foundation/fsm/base_state.h"

namespace game {

class NpcGirlEntity002;

/// An NPC greets the hero and then stands again. It is entered with that NPC.
class IntroduceState : public BaseState {
public:
    using BaseState::BaseState;
    void EnterState(const Args& pars) override;

private:
    Ref<NpcGirlEntity002> npcGirl;
};

}  // namespace game
