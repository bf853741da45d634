/*
 * Gives the enemies' states their shared tools: the entity and animator from the machine's
 * context, calls that do nothing when a component is missing, and a single timer. The constructor
 * reads the context at once, so SelfEntity must be set before a state is built.
 */
#include "actors/enemies/states/base_boss_state.h"

#include "actors/animation/player_animator.h"
#include "combat/movement/ai_move_able.h"
#include "foundation/time/my_time_manager.h"

namespace game {

BaseBossState::BaseBossState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
    : BaseState(fsmManager, entityObj),
      m_context(fsmManager.As<BossFsm>()->Context()),
      m_selfEntity(m_context->SelfEntity) {}

void BaseBossState::Play(PlayAnimatorType animation) const {
    if (m_context->Animator) m_context->Animator->SetAnimator(animation);
}

void BaseBossState::StopMoving() const {
    if (m_selfEntity->moveAble) m_selfEntity->moveAble->StopMove();
}

bool BaseBossState::CanMove() const { return m_selfEntity->moveAble && m_selfEntity->moveAble->Able(); }

void BaseBossState::RaiseAlarmOnSight() const {
    if (m_selfEntity->GetInSightRangePlayer()) m_selfEntity->BroadcastWarTime();
}

void BaseBossState::StartTimer(float seconds, std::function<void()> action) {
    CancelTimer();
    const auto fire = [this, action] {
        const std::function<void()> due = action;  // Cancelling destroys this closure.
        // Read before the cancel too, because the captured this pointer goes with the closure.
        const bool isAlive = static_cast<bool>(m_selfEntity);
        // The timer is cleared before the action runs. The action can then start a new one, and a
        // state that holds on while IsTimerPending, such as BossBearAttackState, already lets go.
        CancelTimer();
        if (isAlive) due();
    };
    m_timer = MyTimeManager::AddTimeTask(seconds, {this, fire}, true);
}

// Often runs with nothing pending, and RemoveTimer then gets null.
void BaseBossState::CancelTimer() { MyTimeManager::RemoveTimer(std::exchange(m_timer, nullptr)); }

}  // namespace game
