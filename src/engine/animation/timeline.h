#pragma once

#include <string>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/pose.h"

namespace engine {

/// A cutscene: clips that play side by side, each on an object of its own.
class Timeline : public Asset {
public:
    /// A clip played on one target, from a moment of the timeline.
    struct Track {
        void Describe(Fields& fields);

        std::string target;  ///< A path from the director's object, unless the director binds the track.
        float start = 0;
        Shared<AnimationClip> clip;
    };

    void Describe(Fields& fields) override;

    int TrackCount() const { return static_cast<int>(tracks.size()); }
    /// Until the last clip has ended.
    float Length() const;

    std::vector<Track> tracks;
};

/// Plays a timeline once.
class TimelineDirector : public Animated {
public:
    void Describe(Fields& fields) override;

    const Shared<Timeline>& GetTimeline() const { return timeline; }
    /// Ends the one that is playing without `onStopped`, and forgets the bindings.
    void SetTimeline(Shared<Timeline> value);
    void Bind(int track, Ref<SceneObject> object) { bound[track] = object; }

    /// From the start.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

    /// At the timeline's end, or on `Stop`.
    Event<> onStopped;

protected:
    void OnEnable() override;
    void Animate(float seconds) override;

private:
    /// Where a track is in its clip, and the pose that it gives.
    struct PlayingTrack {
        Playhead playhead;
        Pose pose;
    };

    Shared<Timeline> timeline;
    bool playOnAwake = false;

    OrderedMap<int, Ref<SceneObject>> bound;
    Shared<std::vector<PlayingTrack>> tracks;  ///< Shared, since a clip's call may replace them while they play.
    float time = 0;
    bool playing = false;
};

}  // namespace engine
