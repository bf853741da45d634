#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// The states of an `Animator` and the ways between them. A flag or trigger that is named like a state leads to that
/// state when it is set, so most controllers list no transitions. docs/content.md has the notation.
class AnimatorController : public Asset {
public:
    /// A state of the controller and the clip that it plays.
    struct State {
        void Describe(Fields& fields);

        std::string name;      ///< Its key, unless given.
        std::string clipName;  ///< A second name under which its clip's length is found.
        Shared<AnimationClip> clip;
        float speed = 1;
        std::optional<float> fade;  ///< Seconds of blending into it.
        std::string next;           ///< Follows when the clip has ended; "<" for the state before.
        bool final = false;         ///< Is neither restarted by its flag nor left when its clip ends.
    };

    /// A way from one state to another, and what allows it.
    struct Transition {
        void Describe(Fields& fields);

        std::string from;  ///< Empty for any state.
        std::string to;
        OrderedMap<std::string, bool> when;  ///< Flags and triggers that must all have these values.
        bool atEnd = false;                  ///< Waits until the clip has played through.
    };

    static constexpr int kNoState = -1;
    static constexpr std::string_view kPreviousState = "<";

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    int IndexOf(std::string_view stateName) const { return indices.ValueOr(std::string(stateName), kNoState); }
    const State& StateAt(int index) const { return states.at(index); }
    int EntryState() const { return IndexOf(entry); }
    float FadeInto(int index) const { return StateAt(index).fade.value_or(fade); }
    const std::vector<Transition>& Transitions() const { return transitions; }
    /// 0 if there is no clip or state of that name.
    float ClipLength(std::string_view clipName) const;

private:
    void ExpectState(const std::string& stateName) const;

    std::string entry;
    float fade = 0;
    Json writtenStates;
    std::vector<Transition> transitions;

    std::vector<State> states;
    OrderedMap<std::string, int> indices;
};

}  // namespace engine
