#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animated.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"

namespace engine {

/// Plays the states of a controller on its object and those below it. Deactivating the object undoes its pose, clears
/// its parameters and sends it back to the entry state; disabling the component only freezes it.
class Animator : public Animated {
public:
    void Describe(Fields& fields) override;

    const Shared<AnimatorController>& Controller() const { return controller; }
    /// Starts anew in the state whose flag is on, or else the entry state.
    void SetController(Shared<AnimatorController> value);

    /// Jumps to the start of a state, or to that fraction of it. An unknown name logs a warning. On an inactive object
    /// the state starts when the object is shown.
    void Play(std::string_view stateName, float normalizedTime = 0);
    void CrossFade(std::string_view stateName, float seconds);
    bool HasState(std::string_view stateName) const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return flags.ValueOr(std::string(name)); }
    /// A flag that the transition it causes turns off again.
    void SetTrigger(std::string_view name);

    float Speed() const { return speed; }
    /// 0 freezes it.
    void SetSpeed(float value) { speed = value; }

    /// Takes the transitions that are due and moves on by that time, now, even while disabled.
    void Evaluate(float seconds = 0);

    /// 0 if the controller has no such clip.
    float ClipLength(std::string_view clipName) const { return controller ? controller->ClipLength(clipName) : 0; }
    /// "" and 0 while it is in no state.
    std::string CurrentState() const;
    float CurrentLength() const;
    /// How often the current clip has played through: 0.5 is its middle.
    float NormalizedTime() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override { Evaluate(seconds); }

private:
    static constexpr int kNoState = AnimatorController::kNoState;

    void PlayByName(std::string stateName) { Play(stateName); }
    int FindState(std::string_view stateName) const;
    void Enter(int index, float fadeSeconds);
    void EnterFirstState();
    int TakeRequestedState();
    int TakeTransition();
    int StateAfterEnd() const;
    int FlaggedState() const;
    bool HasEnded() const;

    Shared<AnimatorController> controller;
    float speed = 1;

    Pose pose;
    OrderedMap<std::string, bool> flags;
    std::vector<std::string> triggers;
    std::string raised;  ///< The last flag or trigger that was set and is named like a state.
    bool raisedIsNew = false;
    int current = kNoState;
    int previous = kNoState;
    Playhead playhead;
};

}  // namespace engine
