/*
 * Loads the states and transitions that an Animator plays and checks their names, so that a
 * misspelt state fails at loading and not during play. Describe takes in the states as raw JSON;
 * OnLoaded builds them in written order, gives each name an index and then checks the names that
 * refer to states.
 */
#include "engine/animation/animator_controller.h"

#include "engine/assets/assets.h"
#include "engine/core/lists.h"

namespace engine {

REGISTER_ASSET(AnimatorController);

void AnimatorController::State::Describe(Fields& fields) {
    fields("name", name);
    fields("clipName", clipName);
    fields("clip", clip);
    fields("speed", speed);
    fields("fade", fade);
    fields("next", next);
    fields("final", final);
}

void AnimatorController::Transition::Describe(Fields& fields) {
    fields("from", from);
    fields("to", to);
    fields("when", when);
    fields("atEnd", atEnd);
}

void AnimatorController::Describe(Fields& fields) {
    fields("entry", entry);
    fields("fade", fade);
    fields("states", writtenStates);
    fields("transitions", transitions);
}

void AnimatorController::OnLoaded() {
    for (const auto& [key, written] : writtenStates.Members()) {
        if (written.IsNull()) continue;
        State state;
        state.name = key;
        // A state may be written as nothing but its clip. Without a "clip" key the whole value is
        // read as the clip, and speed, fade and the rest keep their defaults.
        const bool isBareClip = !written.Has("clip");
        (isBareClip ? Field(state.clip) : Field(state)).Read(written, ContentReader());
        if (!state.clip) written.Fail("a state needs a clip");
        // Counted before the push, so this is the index that the state is about to get.
        indices.Add(state.name, Count(states));
        states.push_back(std::move(state));
    }
    writtenStates = Json();

    ExpectState(entry);
    // This waits until all states are listed, because next may name one that is written later.
    for (const State& state : states) {
        if (state.next != kPreviousState) ExpectState(state.next);
    }
    for (const Transition& transition : transitions) {
        ExpectState(transition.from);
        ExpectState(transition.to);
    }
}

void AnimatorController::ExpectState(const std::string& stateName) const {
    // An empty name passes, as for a transition without a from.
    if (stateName.empty() || indices.Contains(stateName)) return;
    throw Error(Format("the controller '{0}' has no state '{1}'", Address(), stateName));
}

float AnimatorController::ClipLength(std::string_view clipName) const {
    for (const State& state : states) {
        if (state.clipName == clipName || state.name == clipName) return state.clip->Length();
    }
    return 0;
}

}  // namespace engine
