#pragma once

#include "foundation/prelude.h"
#include "foundation/types/play_animator_type.h"

namespace engine {
class Animator;
}

namespace game {

/// Plays an actor's animations by type, keeping the flag of the current one on. A priority animation, such as a stun,
/// holds back `SetAnimator` until it is removed.
class PlayerAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sets the type's flag to `isStart` and jumps to its state. `isClose` first turns the current flag off.
    virtual void PlayAnimator(PlayAnimatorType type, bool isStart = true, bool isClose = true);
    /// Swaps the flags, and leaves the change to the animator's transitions.
    virtual void SetAnimator(PlayAnimatorType type);
    virtual void SetBool(PlayAnimatorType type, bool b);
    /// Jumps to the state and touches no flag.
    virtual void PlayAnimation(PlayAnimatorType type);
    virtual void SetHeightLevelAnimator(PlayAnimatorType type);
    /// Goes on with what `SetAnimator` was last asked for.
    virtual void RemoveHeightLevelAnimatorType();

    Ref<Animator> animator;  ///< The first on or below its object, unless the template names one.
    PlayAnimatorType currentPlayingType = PlayAnimatorType::Stand;

protected:
    void Awake() override;

private:
    void SwitchFlagTo(PlayAnimatorType type);

    PlayAnimatorType m_heightLevelAnimatorType = PlayAnimatorType::None;
    PlayAnimatorType m_animatorType = PlayAnimatorType::Stand;
};

/// Animates an actor that is made of several animated parts.
class PlayerAnimator0606 : public PlayerAnimator {
public:
    void Describe(Fields& fields) override { fields("animator", animator); }

    void PlayAnimator(PlayAnimatorType type, bool isStart = true, bool isClose = true) override;
    void SetAnimator(PlayAnimatorType type) override;
    void SetBool(PlayAnimatorType type, bool b) override;
    void PlayAnimation(PlayAnimatorType type) override;
    void SetHeightLevelAnimator(PlayAnimatorType type) override;
    void RemoveHeightLevelAnimatorType() override;

    std::vector<Ref<PlayerAnimator>> animator;  ///< The parts. It hides the single animator of its base.
};

/// Turns a clip's event into `PlayCutsceneEvent`.
class AnimationEvent : public Component {
public:
    void Describe(Fields& fields) override { fields.Method("StartEvent", this, &AnimationEvent::StartEvent); }
    void StartEvent(int id);
};

}  // namespace game
