/*
 * Plays the introduction clip on the NPC and schedules a return to the stand state for when the
 * clip's length has passed.
 */
#include "actors/npcs/introduce_state.h"

#include "actors/animation/player_animator.h"
#include "actors/npcs/npc_girl_entity_002.h"
#include "foundation/fsm/state_type.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"

namespace game {

void IntroduceState::EnterState(const Args& pars) {
    npcGirl = pars.Get<Ref<NpcGirlEntity002>>(0);
    const Ref<PlayerAnimator> animator = npcGirl->animator;
    animator->PlayAnimation(PlayAnimatorType::Introduce);
    // The task holds its own copy of the reference, so it doesn't depend on the npcGirl member
    // later on.
    MyTimeManager::AddTimeTask(Tools::GetLengthByName(PlayAnimatorType::Introduce, animator->animator),
                               {npcGirl, [npc = npcGirl] { npc->ChangeState(StateType::StandState, {npc}); }});
}

}  // namespace game
