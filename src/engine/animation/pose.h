#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class SceneObject;

/// Writes clips onto the objects below one root. A property that the last clip moved and the next one does not goes
/// back to the value that it had at first.
class Pose {
public:
    Pose();
    Pose(Pose&&) noexcept;
    Pose& operator=(Pose&&) noexcept;
    ~Pose();

    /// For that long, what is shown is blended with the present pose.
    void StartFade(float seconds);
    void AdvanceFade(float seconds) { fadeElapsed += seconds; }
    /// The last `Show` was of a blend.
    bool IsBlended() const { return blended; }

    /// Tracks whose object is missing are passed over, so that one clip suits many trees.
    void Show(const Shared<AnimationClip>& clip, float time, SceneObject& root);
    /// Puts back everything that clips have moved.
    void Restore();

private:
    struct Channel;
    struct Binding;

    const Binding& Bind(const Shared<AnimationClip>& clip, SceneObject& root);
    int ChannelFor(const AnimationClip::Track& track, SceneObject& root);

    std::vector<Channel> channels;
    std::vector<Binding> bindings;
    float fadeLength = 0;
    float fadeElapsed = 0;
    bool blended = false;
    bool showing = false;
};

/// A place in a clip that is being played.
class Playhead {
public:
    Playhead() = default;
    explicit Playhead(Shared<AnimationClip> clip) : clip(std::move(clip)) {}

    const Shared<AnimationClip>& Clip() const { return clip; }
    float Seconds() const { return seconds; }
    bool HasEnded() const { return !clip->Loops() && seconds >= clip->Length(); }
    void Seek(float time);

    /// Moves on, shows the clip if there is anything new to show, and then makes the calls that it passed.
    void Advance(float step, Pose& pose, SceneObject& root);

private:
    Shared<AnimationClip> clip;
    float seconds = 0;
    bool shown = false;
};

}  // namespace engine
