/*
 * Runs a state machine whose states play animation clips. Callers set flags and triggers, and
 * Evaluate turns them into at most one change of state before it advances the fade and the
 * playhead. It tries a newly raised state first, then the controller's transitions, then whatever
 * follows an ended clip. Enter carries out the change, for Evaluate as for Play and CrossFade.
 */
#include "engine/animation/animator.h"

#include "engine/assets/template.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"

namespace engine {

REGISTER_COMPONENT(Animator);
AT_STARTUP(AddTemplateShorthand("animator", "Animator", "controller"));

void Animator::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields("controller", controller);
    fields("speed", speed);
    fields.Method("Play", this, &Animator::PlayByName);
}

void Animator::OnEnable() {
    Animated::OnEnable();
    // After only the component was disabled, current is still set and the state carries on where
    // it stopped.
    if (current == kNoState) EnterFirstState();
}

void Animator::OnDisable() {
    if (Object()->IsActive()) return;
    pose.Restore();
    flags.Clear();
    triggers.clear();
    raised.clear();
    current = previous = kNoState;
}

void Animator::SetController(Shared<AnimatorController> value) {
    controller = std::move(value);
    current = previous = kNoState;
    EnterFirstState();
}

void Animator::EnterFirstState() {
    if (!controller) return;
    const int flagged = FlaggedState();
    const int first = flagged != kNoState ? flagged : controller->EntryState();
    if (first != kNoState) Enter(first, 0);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int index = FindState(stateName);
    if (index == kNoState) return;
    // Drops a pending request, which could otherwise replace this state at the next Evaluate.
    raisedIsNew = false;
    Enter(index, 0);
    // Enter makes a new playhead and decides what CurrentLength measures, so the seek must follow
    // it: 0.5 of a 4-second clip seeks to 2.
    playhead.Seek(normalizedTime * CurrentLength());
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    const int index = FindState(stateName);
    if (index == kNoState) return;
    raisedIsNew = false;
    Enter(index, seconds);
}

bool Animator::HasState(std::string_view stateName) const {
    return controller && controller->IndexOf(stateName) != kNoState;
}

int Animator::FindState(std::string_view stateName) const {
    if (HasState(stateName)) return controller->IndexOf(stateName);
    Log::Warning(Format("[Animator] {0} has no state {1}", Object()->Path(), stateName));
    return kNoState;
}

void Animator::SetBool(std::string_view name, bool value) {
    const bool wasOn = std::exchange(flags[std::string(name)], value);
    // Only a change from off to on asks for a state. Without a controller any name is noted, so
    // that a flag set early can still choose the first state.
    if (!value || wasOn || (controller && !HasState(name))) return;
    raised = name;
    raisedIsNew = true;
}

void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
    // Being in this list is what sets a trigger apart from a plain flag: whoever acts on it
    // removes the name and turns the flag off.
    if (!Contains(triggers, name)) triggers.emplace_back(name);
}

void Animator::Evaluate(float seconds) {
    if (!controller) return;
    int next = TakeRequestedState();
    if (next == kNoState) next = TakeTransition();
    if (next == kNoState) next = StateAfterEnd();
    if (next != kNoState) Enter(next, controller->FadeInto(next));
    if (current == kNoState) return;

    // The fade takes the absolute speed, so it also completes while the clip runs backwards. The
    // state's own speed affects only the playhead.
    pose.AdvanceFade(seconds * std::abs(speed));
    playhead.Advance(seconds * speed * controller->StateAt(current).speed, pose, *Object());
}

void Animator::Enter(int index, float fadeSeconds) {
    pose.StartFade(current == kNoState ? 0 : fadeSeconds);
    // Restarting a state leaves previous alone, so going back still leads to a different state.
    if (index != current) previous = current;
    current = index;
    playhead = Playhead(controller->StateAt(index).clip);
}

int Animator::TakeRequestedState() {
    if (!std::exchange(raisedIsNew, false)) return kNoState;
    // Looked up before the trigger is used up, since FlaggedState finds nothing once the flag is
    // off.
    const int index = FlaggedState();
    if (RemoveFirst(triggers, raised)) flags[raised] = false;
    if (index == kNoState || index != current) return index;
    const AnimatorController::State& state = controller->StateAt(index);
    // A request for the state already playing restarts it, unless its clip loops or the state is
    // final.
    return state.final || state.clip->Loops() ? kNoState : index;
}

int Animator::TakeTransition() {
    for (const AnimatorController::Transition& transition : controller->Transitions()) {
        const auto holds = [this](const auto& condition) { return GetBool(condition.first) == condition.second; };
        const int to = controller->IndexOf(transition.to);
        // An empty from fits any state. A transition to the current state is passed over, or it
        // would restart the clip for as long as its conditions hold.
        if (to == current || (!transition.from.empty() && controller->IndexOf(transition.from) != current)) continue;
        if ((transition.atEnd && NormalizedTime() < 1) || !std::ranges::all_of(transition.when, holds)) continue;
        // Triggers among the conditions are used up; plain flags stay as they are.
        for (const auto& [name, wanted] : transition.when) {
            if (RemoveFirst(triggers, name)) flags[name] = false;
        }
        return to;
    }
    return kNoState;
}

int Animator::StateAfterEnd() const {
    if (!HasEnded()) return kNoState;
    const AnimatorController::State& state = controller->StateAt(current);
    if (state.next == AnimatorController::kPreviousState) return previous;
    if (!state.next.empty()) return controller->IndexOf(state.next);
    // A state whose own flag is still on holds its end. Otherwise the state raised last takes
    // over, if its flag is on.
    if (state.final || GetBool(state.name)) return kNoState;
    return FlaggedState();
}

// The name in raised outlives its flag, hence the test. A flag that is on needs a controller here,
// which the callers check for.
int Animator::FlaggedState() const { return GetBool(raised) ? controller->IndexOf(raised) : kNoState; }

bool Animator::HasEnded() const { return current != kNoState && playhead.HasEnded(); }

std::string Animator::CurrentState() const { return current == kNoState ? "" : controller->StateAt(current).name; }

float Animator::CurrentLength() const { return current == kNoState ? 0 : controller->StateAt(current).clip->Length(); }

// A clip of length 0 counts as played through, which avoids a division by 0 and lets transitions
// at the end go ahead.
float Animator::NormalizedTime() const { return CurrentLength() > 0 ? playhead.Seconds() / CurrentLength() : 1; }

}  // namespace engine
