#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animated.h"
#include "engine/animation/pose.h"

namespace engine {

/// Plays one of a few named clips at a time, each with its own time and speed. An unknown name throws.
class ClipPlayer : public Animated {
public:
    void Describe(Fields& fields) override;

    /// Plays from the time set by `SetTime`, or else from the start (from the end at a negative speed).
    void Play(std::string clipName);
    void Stop() { playing.clear(); }
    bool IsPlaying() const { return !playing.empty(); }

    /// 0 if there is no such clip.
    float ClipLength(std::string_view clipName) const;
    void SetTime(const std::string& clipName, float seconds);
    void SetSpeed(const std::string& clipName, float speed) { speeds[clipName] = speed; }
    void SetAllSpeeds(float speed);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

private:
    OrderedMap<std::string, Shared<AnimationClip>> clips;
    std::string play;  ///< The clip that starts whenever the object is shown.

    OrderedMap<std::string, float> speeds;
    OrderedMap<std::string, float> startTimes;
    std::string playing;
    Playhead playhead;
    Pose pose;
};

/// Plays one clip whenever its object is shown. Templates write it as `clip:`.
class AutoClip : public Animated {
public:
    void Describe(Fields& fields) override;
    void Restart() { playhead = Playhead(clip); }

    float speed = 1;

protected:
    void OnEnable() override;
    void Animate(float seconds) override;

private:
    Shared<AnimationClip> clip;
    Playhead playhead;
    Pose pose;
};

}  // namespace engine
