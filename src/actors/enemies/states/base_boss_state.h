#pragma once

#include "actors/enemies/base_boss_entity.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/types/play_animator_type.h"

namespace game {

class TimeManager;

/// What the states of one enemy share.
class BaseBossEntityFSMCtx {
public:
    Ref<BaseBossEntity> SelfEntity;
    Ref<PlayerAnimator> Animator;
};

/// Base of the enemies' states. Each has one timer, which it stops when it is left.
class BaseBossState : public BaseState {
public:
    BaseBossState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);

    using BaseState::EnterState;
    void ExitState() override { CancelTimer(); }

protected:
    void Play(PlayAnimatorType animation) const;
    /// Hands over to the entity's decision.
    void Decide() { m_selfEntity->AutoChangeState(false); }
    void StopMoving() const;
    bool CanMove() const;
    void RaiseAlarmOnSight() const;

    /// Replaces the pending action. It is dropped if the entity is destroyed first.
    void StartTimer(float seconds, std::function<void()> action);
    void CancelTimer();
    bool IsTimerPending() const { return static_cast<bool>(m_timer); }

    Shared<BaseBossEntityFSMCtx> m_context;
    Ref<BaseBossEntity> m_selfEntity;

private:
    Shared<TimeManager> m_timer;
};

}  // namespace game
