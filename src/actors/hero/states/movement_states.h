#pragma once

#include "actors/hero/states/hero_state.h"
#include "foundation/types/level_types.h"

namespace game {

class BaseEntity;
class RoleCondroller;

/// Base of the states that the joystick steers.
class SteeredState : public HeroState {
public:
    using HeroState::HeroState;
    void EnterState() override;
    void ExitState() override;

protected:
    /// On every logic tick, with the joystick's axes as (x, 0, y).
    virtual void Steer(Vec3 direction, float thumbDistance) = 0;

private:
    Ref<RoleCondroller> relay;
};

/// Base of the states in which the hero's legs run and its steps sound.
class FootState : public SteeredState {
public:
    using SteeredState::SteeredState;
    void EnterState() override;
    void ExitState() override;
};

/// Runs the way the hero faces while turning it towards the joystick.
class WalkState : public FootState {
public:
    using FootState::FootState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

private:
    void Steer(Vec3 direction, float thumbDistance) override;

    bool isStartState = false;
};

/// Runs on the spot.
class RunState : public FootState {
public:
    using FootState::FootState;

    float speed = 6;
    float jumpSpeed = 8;
    float gravity = 20;

private:
    void Steer(Vec3 direction, float thumbDistance) override;
};

/// Steers the hero's car.
class DriveState : public SteeredState {
public:
    using SteeredState::SteeredState;
    void EnterState() override;
    void ExitState() override;

private:
    void Steer(Vec3 direction, float thumbDistance) override;

    Vec3 dir;  ///< The last steering.
};

/// A roll towards the hero's second child.
class RollState : public HeroState {
public:
    using HeroState::HeroState;
    void EnterState() override;
    void ExitState() override;

private:
    void SetOff();
    void Arrive();
};

/// Holds the weapon at the ready.
class AtkAwaitState : public HeroState {
public:
    using HeroState::HeroState;
    void EnterState() override;
};

/// Crouches when a treasure box opens.
class CrouchState : public HeroState {
public:
    CrouchState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);
    void EnterState() override;
    void ExitState() override;

private:
    void OpenTreasureBox();
};

/// Waits without a joystick while the game mode changes.
class ChangeGameModeState : public HeroState {
public:
    ChangeGameModeState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);
    void EnterState() override {}

    GameMode gameMode = GameMode::RoleMode;
    Ref<BaseEntity> baseEntity;

private:
    void ChangeGameMode(GameMode mode, Ref<BaseEntity> entity);
};

}  // namespace game
