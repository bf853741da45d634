/*
 * Plays several clips against one clock. Play gives each track a fresh playhead and pose, Animate
 * brings the started tracks up to the common time, and reaching the timeline's length leads to
 * Stop, which raises onStopped.
 */
#include "engine/animation/timeline.h"

namespace engine {

REGISTER_ASSET(Timeline);
REGISTER_COMPONENT(TimelineDirector);

void Timeline::Track::Describe(Fields& fields) {
    fields("target", target);
    fields("start", start);
    fields("clip", clip);
}

void Timeline::Describe(Fields& fields) { fields("tracks", tracks); }

float Timeline::Length() const {
    float length = 0;
    // A clip of 3 seconds that starts at 2 ends at 5. Without tracks the length is 0.
    for (const Track& track : tracks) length = std::max(length, track.start + track.clip->Length());
    return length;
}

void TimelineDirector::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields("timeline", timeline);
    fields("playOnAwake", playOnAwake);
}

void TimelineDirector::OnEnable() {
    Animated::OnEnable();
    if (playOnAwake) Play();
}

void TimelineDirector::SetTimeline(Shared<Timeline> value) {
    timeline = std::move(value);
    // Bindings go by track index, which means nothing in another timeline.
    bound.Clear();
    tracks = nullptr;
    playing = false;
}

void TimelineDirector::Play() {
    if (!timeline) return;
    tracks = MakeShared<std::vector<PlayingTrack>>();
    for (const Timeline::Track& track : timeline->tracks) tracks->push_back({Playhead(track.clip), Pose()});
    time = 0;
    playing = true;
}

void TimelineDirector::Stop() {
    // The state is cleared before the event, so a handler may call Play, and a second Stop raises
    // nothing.
    if (!std::exchange(playing, false)) return;
    tracks = nullptr;
    onStopped();
}

void TimelineDirector::Animate(float seconds) {
    if (!playing) return;
    time += seconds;
    const auto running = tracks;
    // Ends the loop when a clip's call has stopped or restarted the director.
    for (int i = 0; running == tracks && i < timeline->TrackCount(); ++i) {
        const Timeline::Track& track = timeline->tracks[i];
        if (time < track.start) continue;
        const Ref<SceneObject> own = track.target.empty() ? Object() : Object()->Find(track.target);
        if (const Ref<SceneObject> target = bound.ValueOr(i, own)) {
            auto& [playhead, pose] = running->at(i);
            // The step is what the playhead lacks: at time 5, with start 2 and playhead 2.9, it is
            // 0.1.
            playhead.Advance(time - track.start - playhead.Seconds(), pose, *target);
        }
    }
    if (running == tracks && time >= timeline->Length()) Stop();
}

}  // namespace engine
