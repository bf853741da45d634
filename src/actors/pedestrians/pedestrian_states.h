#pragma once

#include "foundation/fsm/base_state.h"
#include "foundation/types/play_animator_type.h"

namespace game {

class PedestrianEntity;

namespace PedestrianType {
inline constexpr const char* StandState = "StandState";
inline constexpr const char* BearAttackState = "BearAttackState";
inline constexpr const char* StrollState = "StrollState";
inline constexpr const char* StolenState = "StolenState";
inline constexpr const char* FleeState = "FleeState";
inline constexpr const char* Death = "Death";
}  // namespace PedestrianType

/// What the states of a pedestrian share.
class PedestrianState : public BaseState {
public:
    PedestrianState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);

protected:
    /// Returns the seconds of its clip.
    float Play(PlayAnimatorType animation) const;
    /// Dropped if the pedestrian is gone by then.
    void After(float seconds, std::function<void()> step) const;

    Ref<PedestrianEntity> pedestrian;
};

/// The moment before it sets off.
class PedestrianStandState : public PedestrianState {
public:
    using PedestrianState::PedestrianState;
    void EnterState() override;
};

/// It walks its path.
class PedestrianStrollState : public PedestrianState {
public:
    using PedestrianState::PedestrianState;
    void EnterState() override;
    void ExitState() override;
};

/// It runs along its path, scared.
class PedestrianFleeState : public PedestrianState {
public:
    using PedestrianState::PedestrianState;
    void EnterState() override;
};

/// It cowers on the spot.
class PedestrianBearAttackState : public PedestrianState {
public:
    using PedestrianState::PedestrianState;
    void EnterState() override;
};

/// Kept under its name, though nothing enters it: it does nothing.
class PedestrianStolenState : public PedestrianState {
public:
    using PedestrianState::PedestrianState;
    void EnterState() override {}
};

/// It falls, and goes to the pool.
class PedestrianDeathState : public PedestrianState {
public:
    using PedestrianState::PedestrianState;
    void EnterState() override;
};

}  // namespace game
