/*
 * Gives the hero's states their shared links to the hero and its animator, and the common ways to
 * end an act.
 */
#include "actors/hero/states/hero_state.h"

#include "actors/animation/player_animator.h"
#include "actors/hero/player_entity.h"
#include "engine/animation/animator.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/fsm/state_type.h"

namespace game {

HeroState::HeroState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
    : BaseState(fsmManager, entityObj),
      playerEntity(entityObj->GetComponent<PlayerEntity>()),
      playerAnimator(entityObj->GetComponent<PlayerAnimator>()) {}

// Timers and tweens can fire after their state was left, so their callbacks ask this before they
// touch the hero.
bool HeroState::IsCurrent() const { return _fsmManager && _fsmManager->currentState.Get() == this; }

void HeroState::HandBackControl(bool delayAttack) {
    if (playerEntity->isDrag) {
        playerEntity->ChangeToMoveState();
    } else {
        _fsmManager->ChangeState(StateType::StandState, {delayAttack});
    }
}

// During a pause the speed must stay 0, or the hero would animate behind it.
void HeroState::ResetAnimatorSpeed() { playerAnimator->animator->SetSpeed(playerEntity->IsThisPausing() ? 0 : 1); }

}  // namespace game
