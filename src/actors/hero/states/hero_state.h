#pragma once

#include "foundation/fsm/base_state.h"

namespace game {

class PlayerAnimator;
class PlayerEntity;

/// Base of the hero's states.
class HeroState : public BaseState {
public:
    HeroState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);

protected:
    bool IsCurrent() const;
    /// Walks on if the joystick is held, and otherwise stands, looking for a target at once or after a moment.
    void HandBackControl(bool delayAttack);
    /// Undoes whatever speed an attack gave the animator.
    void ResetAnimatorSpeed();

    Ref<PlayerEntity> playerEntity;
    Ref<PlayerAnimator> playerAnimator;
};

}  // namespace game
