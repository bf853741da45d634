#pragma once

#include "foundation/fsm/base_state.h"

namespace game {

namespace CarStateType {
inline constexpr const char* StandState = "StandState";
inline constexpr const char* CarBerthState = "CarBerthState";
inline constexpr const char* CarTravelState = "CarTravelState";
inline constexpr const char* CarScrapState = "CarScrapState";
}  // namespace CarStateType

/// Parked. A car that drives itself leaves after two seconds.
class CarBerthState : public BaseState {
public:
    using BaseState::BaseState;

    void EnterState() override { time = 0; }
    void UpdateState() override;

private:
    float time = 0;
};

/// On its way round its loop.
class CarTravelState : public BaseState {
public:
    using BaseState::BaseState;

    void EnterState() override;
};

/// Wrecked, for good.
class CarScrapState : public BaseState {
public:
    using BaseState::BaseState;

    void EnterState() override {}
};

}  // namespace game
