#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ease.h"
#include "engine/core/maths.h"

namespace engine {

class Material;
class SceneObject;

namespace detail {
class TweenState;
class SequenceState;
}  // namespace detail

enum class LoopMode { Restart, BackAndForth };

inline constexpr int kForever = -1;
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// A handle to a movement that plays by itself, on scaled time, whether or not its target is active. It reads its start
/// value when its delay ends, and ends silently when its target is destroyed. On an empty or ended handle every call
/// does nothing.
///     Tweens::Move(coin, purse, 0.4f).SetDelay(0.1f).SetEase(Ease::InQuad).OnComplete({this, &Shop::Arrived});
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all, or `kForever`. Not for sequences.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Plays on real time, so also at time scale 0.
    Tween SetUnscaled() const;
    /// After each step. The callback may kill or retarget the tween.
    Tween OnUpdate(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;

    /// Neither completed nor killed; true during the delay.
    bool IsPlaying() const;
    explicit operator bool() const { return IsPlaying(); }

    /// Stops where it is, without the completion callback.
    void Kill() const;
    /// Jumps to the end and runs the completion callback.
    void Complete() const;
    /// Sets off anew from where it is now to `end`, in `seconds`. For tweens of a position, a scale or another `Vec3`.
    void Retarget(Vec3 end, float seconds) const;

private:
    friend class Sequence;
    std::shared_ptr<detail::TweenState> state;
};

/// Tweens played one after another; made by `Tweens::NewSequence`. It can be appended to at any time until it is
/// killed, and plays on from there even if it had completed.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceState> state);

    Sequence Append(const Tween& tween) const;
    /// Plays beside the tween that was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> callback) const;

private:
    Sequence Add(const Tween& tween, bool beside) const;
};

/// Starts tweens. Those for widgets are in widget_tweens.h.
namespace Tweens {

/// What a tween belongs to: `this`, or a `Ref` to an object or component. Null for none, in static code.
using Target = Ref<Tracked>;

Sequence NewSequence(Target target = nullptr);

/// Kills every tween and sequence of that target.
void Kill(Target target);
void Complete(Target target);
bool IsTweening(Target target);

/// Hands `set` the values from `from` to `to`.
Tween Number(Target target, float from, float to, float seconds, std::function<void(float)> set);

// A property, from the value that it has when the tween starts.
Tween To(Target target, std::function<float()> get, std::function<void(float)> set, float end, float seconds);
Tween To(Target target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float seconds);
Tween To(Target target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float seconds);
Tween To(Target target, std::function<Color()> get, std::function<void(Color)> set, Color end, float seconds);

// Scene objects. The object is the target.
Tween Move(Ref<SceneObject> object, Vec3 end, float seconds);
Tween MoveY(Ref<SceneObject> object, float end, float seconds);
Tween LocalMove(Ref<SceneObject> object, Vec3 end, float seconds);
Tween LocalMoveX(Ref<SceneObject> object, float end, float seconds);
Tween LocalMoveY(Ref<SceneObject> object, float end, float seconds);
Tween LocalMoveZ(Ref<SceneObject> object, float end, float seconds);
Tween Scale(Ref<SceneObject> object, Vec3 end, float seconds);
Tween Scale(Ref<SceneObject> object, float end, float seconds);
/// Rotations go the short way round.
Tween Rotate(Ref<SceneObject> object, Quat end, float seconds);
Tween Rotate(Ref<SceneObject> object, Vec3 endDegrees, float seconds);
Tween LocalRotate(Ref<SceneObject> object, Quat end, float seconds);
Tween LocalRotate(Ref<SceneObject> object, Vec3 endDegrees, float seconds);
/// Turns about its own axes by that much, however far it is.
Tween RotateBy(Ref<SceneObject> object, Vec3 degrees, float seconds);
/// Along a Catmull-Rom curve from its position through the world points, at an even pace.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds, int resolution = 10);
/// Swings up to `strength` degrees, `vibrato` times a second, each swing up to `randomness` degrees off the opposite of
/// the last, and comes back to rest.
Tween ShakeRotation(Ref<SceneObject> object, float seconds, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// Materials. The material is the target.
Tween Fade(Shared<Material> material, float alpha, float seconds);
Tween MaterialNumber(Shared<Material> material, std::string property, float end, float seconds);

}  // namespace Tweens

}  // namespace engine
