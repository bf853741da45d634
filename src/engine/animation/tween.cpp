/*
 * Runs tweens and sequences of them. TweenPlayer holds the scheduled states and advances those
 * that are not nested; a sequence advances its own. Advance spends the delay, calls Step and
 * completes the tween at its end, and the time left over goes back to the caller, so that a
 * sequence can pass it on to its next group. Tween and Sequence are handles to a shared state and
 * do nothing without one.
 */
#include "engine/animation/tween.h"

#include <limits>

#include "engine/animation/tween_state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

using detail::TweenState;
using TweenList = std::vector<std::shared_ptr<TweenState>>;

// A step of this length gets past any finite delay and duration at once.
constexpr float kAllTime = std::numeric_limits<float>::infinity();
/// Frame times that add up to a duration can fall short of it by rounding.
constexpr double kTimeTolerance = 1e-5;

/// Advances the playing tweens once a frame, oldest first.
class TweenPlayer : public System {
public:
    void Animate() override {
        // Those that a callback starts wait for the next frame.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Holds its own reference, since a callback may add tweens and so move the list's
            // storage.
            const auto tween = tweens[i];
            const float seconds = tween->unscaled ? Time::UnscaledDelta() : Time::Delta();
            if (!tween->nested && !Guard("tween", [&] { tween->Advance(seconds); })) tween->Kill();
        }
        // Decided after the whole pass, so that a tween stopped by a later one's callback goes
        // too. With the flag cleared, Schedule can enter it again.
        for (const auto& tween : tweens) tween->scheduled = tween->IsPlaying() && !tween->nested;
        std::erase_if(tweens, [](const auto& tween) { return !tween->scheduled; });
    }

    TweenList tweens;
};

// Returns a separate list, so callers may run callbacks that change the player's. Nested tweens
// are reached through their sequence.
TweenList TweensOf(const Tweens::Target& target) {
    TweenList found;
    if (!target) return found;
    for (const auto& tween : Engine::Get<TweenPlayer>().tweens) {
        if (!tween->nested) tween->Collect(target.Id(), found);
    }
    return found;
}

}  // namespace

namespace detail {

float TweenState::Advance(float seconds) {
    if (!IsPlaying()) return seconds;
    // With a delay of 0.3 and a step of 0.5, Step receives the remaining 0.2.
    const float waited = std::min(delay, seconds);
    delay -= waited;
    if (delay > kTimeTolerance) return 0;

    // A callback may drop the last other reference to this tween.
    const auto pin = shared_from_this();
    const float unused = Step(seconds - waited);
    if (IsPlaying()) onUpdate();
    // Asked after the update callback, which may have killed the tween or given it a new end.
    if (!IsPlaying() || !IsAtEnd()) return 0;

    phase = Phase::Completed;
    // Copied before Release and called last, when the tween already counts as completed.
    const Action<> done = onComplete;
    Release();
    done();
    return unused;
}

void TweenState::Complete() {
    // An endless tween has no end to jump to, so it is cut to one loop.
    if (loops == kForever) loops = 1;
    Advance(kAllTime);
}

void TweenState::Schedule() {
    if (scheduled || nested) return;
    scheduled = true;
    Engine::Get<TweenPlayer>().tweens.push_back(shared_from_this());
}

void TweenState::Collect(ObjectId owner, TweenList& found) {
    if (IsPlaying() && target.Id() == owner) found.push_back(shared_from_this());
}

MotionState::MotionState(Tweens::Target target, Motion motion, float duration)
    : TweenState(target), motion(std::move(motion)), duration(duration > 0 ? duration : 0) {}

float MotionState::Step(float seconds) {
    // Begins on the first step after the delay rather than on creation.
    if (!std::exchange(begun, true)) motion.begin();
    elapsed += seconds;

    const int count = loops == kForever ? 1 : std::max(loops, 1);
    // Three loops of 0.5 make 1.5; at an elapsed 1.7 the tween ends and hands back 0.2. A loop
    // count of 0 plays once.
    const double total = static_cast<double>(duration) * count;
    // A duration of 0 ends even an endless tween, which also keeps the division below from
    // dividing by 0.
    atEnd = duration == 0 || (loops != kForever && elapsed + kTimeTolerance >= total);
    if (atEnd) {
        Show(count - 1, 1);
        return static_cast<float>(std::max(elapsed - total, 0.0));
    }
    // At 1.25 with a duration of 0.5 this is 2.5: loop 2, half done.
    const double played = elapsed / duration;
    Show(FloorToInt(played), static_cast<float>(played - std::floor(played)));
    return 0;
}

void MotionState::Show(int loop, float progress) const {
    // Odd loops run in reverse, so two loops back and forth finish at the start value.
    const bool backwards = loopMode == LoopMode::BackAndForth && loop % 2 == 1;
    motion.apply(Eased(ease, backwards ? 1 - progress : progress));
}

void MotionState::Retarget(Vec3 end, float seconds) {
    if (!motion.aim) throw Error("only a tween of a Vec3 can be retargeted");
    motion.aim(end);
    duration = std::max(seconds, 0.f);
    elapsed = 0;
    // The motion begins anew on the next step. Clearing the end flag lets an update callback
    // retarget a tween on its last frame and keep it going.
    begun = atEnd = false;
}

void SequenceState::Add(std::shared_ptr<TweenState> tween, bool beside) {
    // From here the player passes the tween over and drops it from its list; only the sequence
    // advances it.
    tween->nested = true;
    if (IsKilled()) return tween->Kill();
    if (!beside || groups.empty()) groups.emplace_back();
    groups.back().push_back(std::move(tween));
    // Adding to a completed sequence sets it going again.
    phase = Phase::Playing;
    Schedule();
}

float SequenceState::Step(float seconds) {
    while (!groups.empty() && IsPlaying()) {
        // A copy, because callbacks may add to or clear the groups during the loop.
        const Group group = groups.front();
        float unused = seconds;
        for (const auto& tween : group) {
            // The slowest tween decides what is left: with 0.2 and 0.5 left to play and a step of
            // 0.6, the next group gets 0.1. A tween that has already finished returns the whole
            // step and so does not count.
            if (IsPlaying()) unused = std::min(unused, tween->Advance(seconds));
        }
        // A callback may have completed this sequence, or joined a tween to the group.
        if (groups.empty()) break;
        // Looks at the stored group, not the copy, so a tween that was joined meanwhile is waited
        // for.
        if (std::ranges::any_of(groups.front(), &TweenState::IsPlaying)) return 0;
        groups.pop_front();
        seconds = unused;
    }
    return seconds;
}

// Looks inside as well, so a tween is found by its own target even when the sequence has another.
void SequenceState::Collect(ObjectId owner, TweenList& found) {
    if (!IsPlaying()) return;
    TweenState::Collect(owner, found);
    for (const Group& group : groups) {
        for (const auto& tween : group) tween->Collect(owner, found);
    }
}

Tween StartTween(Tweens::Target target, Motion motion, float seconds) {
    const auto state = std::make_shared<MotionState>(target, std::move(motion), seconds);
    // Every tween starts out on the player's list, and one that is then added to a sequence is
    // marked as nested.
    state->Schedule();
    return Tween(state);
}

}  // namespace detail

// The setters return another handle to the same state, which is what lets calls be chained.
Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (!state) return *this;
    // Any negative count means endless.
    state->loops = count < 0 ? kForever : count;
    state->loopMode = mode;
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (state) state->unscaled = true;
    return *this;
}

Tween Tween::OnUpdate(Action<> callback) const {
    if (state) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const { return state && state->IsPlaying(); }

void Tween::Kill() const {
    if (state) state->Kill();
}

void Tween::Complete() const {
    if (IsPlaying()) state->Complete();
}

void Tween::Retarget(Vec3 end, float seconds) const {
    // A sequence is passed over silently, as is a tween that no longer plays.
    if (const auto motion = std::dynamic_pointer_cast<detail::MotionState>(state); motion && IsPlaying()) {
        motion->Retarget(end, seconds);
    }
}

Sequence::Sequence(std::shared_ptr<detail::SequenceState> state) : Tween(std::move(state)) {}

Sequence Sequence::Append(const Tween& tween) const { return Add(tween, false); }

Sequence Sequence::Join(const Tween& tween) const { return Add(tween, true); }

Sequence Sequence::AppendInterval(float seconds) const {
    // Waiting is a tween that moves nothing. Having no target, it is not found when tweens are
    // killed by target.
    return Append(detail::StartTween(nullptr, {[] {}, [](float) {}}, seconds));
}

Sequence Sequence::AppendCallback(Action<> callback) const {
    // With no duration it completes on its first step and passes the time on, so the next group
    // starts in the same frame.
    return Append(detail::StartTween(nullptr, {[] {}, [](float) {}}, 0).OnComplete(std::move(callback)));
}

Sequence Sequence::Add(const Tween& tween, bool beside) const {
    // The cast holds because the constructor takes nothing but a SequenceState.
    if (state && tween.state) static_cast<detail::SequenceState&>(*state).Add(tween.state, beside);
    return *this;
}

Sequence Tweens::NewSequence(Target target) {
    const auto state = std::make_shared<detail::SequenceState>(target);
    state->Schedule();
    return Sequence(state);
}

void Tweens::Kill(Target target) {
    for (const auto& tween : TweensOf(target)) tween->Kill();
}

void Tweens::Complete(Target target) {
    for (const auto& tween : TweensOf(target)) tween->Complete();
}

bool Tweens::IsTweening(Target target) { return !TweensOf(target).empty(); }

}  // namespace engine
