#pragma once

#include <deque>

#include "engine/animation/tween.h"

/// What lies behind the handles of tween.h. Only the animation module includes this.
namespace engine::detail {

/// What tweens and sequences share: the delay, the callbacks and the two ways to end.
class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    enum class Phase { Playing, Completed, Killed };

    explicit TweenState(Tweens::Target target) : target(target) {}
    virtual ~TweenState() = default;

    bool IsKilled() const { return phase == Phase::Killed || (target.Id().serial != 0 && !target); }
    bool IsPlaying() const { return phase == Phase::Playing && !IsKilled(); }
    /// Returns the seconds that it had no use for.
    float Advance(float seconds);
    void Complete();
    void Kill() { phase = Phase::Killed; }
    /// Hands it to the frame, unless a sequence plays it.
    void Schedule();

    /// Adds itself and the tweens inside it, as far as they are playing and belong to `owner`.
    virtual void Collect(ObjectId owner, std::vector<std::shared_ptr<TweenState>>& found);

    Ease ease = kDefaultEase;
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    bool nested = false;
    bool scheduled = false;
    Action<> onUpdate;
    Action<> onComplete;

protected:
    /// Moves on; returns the seconds that it had no use for.
    virtual float Step(float seconds) = 0;
    virtual bool IsAtEnd() const = 0;
    /// After completing.
    virtual void Release() {}

    Tweens::Target target;
    Phase phase = Phase::Playing;
};

/// What a tween changes.
struct Motion {
    std::function<void()> begin;              ///< Reads the start value.
    std::function<void(float)> apply;         ///< Takes the eased progress.
    std::function<void(Vec3)> aim = nullptr;  ///< Changes the end value.
};

/// Moves a target along a motion; its end can be moved while it runs.
class MotionState final : public TweenState {
public:
    MotionState(Tweens::Target target, Motion motion, float duration);

    void Retarget(Vec3 end, float seconds);

private:
    float Step(float seconds) override;
    bool IsAtEnd() const override { return atEnd; }
    void Release() override { onUpdate = onComplete = nullptr; }
    void Show(int loop, float progress) const;

    Motion motion;
    float duration;
    double elapsed = 0;
    bool begun = false;
    bool atEnd = false;
};

/// Tweens played one after another, or beside the one before.
class SequenceState final : public TweenState {
public:
    using TweenState::TweenState;

    void Add(std::shared_ptr<TweenState> tween, bool beside);
    void Collect(ObjectId owner, std::vector<std::shared_ptr<TweenState>>& found) override;

private:
    using Group = std::vector<std::shared_ptr<TweenState>>;

    float Step(float seconds) override;
    bool IsAtEnd() const override { return groups.empty(); }

    std::deque<Group> groups;  ///< Those still to play.
};

Tween StartTween(Tweens::Target target, Motion motion, float seconds);

}  // namespace engine::detail
