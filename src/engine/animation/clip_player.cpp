/*
 * Two components that drive a Playhead and a Pose from the Animate callback. ClipPlayer looks its
 * clips up by name and keeps speeds and start times under the same names, and an empty playing
 * name means that nothing runs. AutoClip restarts its single clip on each enable.
 */
#include "engine/animation/clip_player.h"

#include "engine/assets/template.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);
REGISTER_COMPONENT(AutoClip);
AT_STARTUP(AddTemplateShorthand("clip", "AutoClip", "clip"));

void ClipPlayer::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields("clips", clips);
    fields("play", play);
    fields.Method("Play", this, &ClipPlayer::Play);
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (!play.empty() && !IsPlaying()) Play(play);
}

void ClipPlayer::OnDisable() { Stop(); }

void ClipPlayer::Play(std::string clipName) {
    // A negative speed starts at the far end: at -1, a clip of 2 seconds begins at 2 and runs down
    // to 0.
    const float start = speeds.ValueOr(clipName, 1) < 0 ? ClipLength(clipName) : 0;
    const bool timeWasSet = startTimes.Contains(clipName);
    playhead = Playhead(clips.At(clipName));
    playhead.Seek(timeWasSet ? startTimes.At(clipName) : start);
    // A start time serves for one Play only.
    startTimes.Remove(clipName);
    playing = std::move(clipName);
}

float ClipPlayer::ClipLength(std::string_view clipName) const {
    const Shared<AnimationClip> clip = clips.ValueOr(std::string(clipName));
    return clip ? clip->Length() : 0;
}

void ClipPlayer::SetTime(const std::string& clipName, float seconds) {
    startTimes[clipName] = seconds;
    if (clipName == playing) playhead.Seek(seconds);
}

void ClipPlayer::SetAllSpeeds(float speed) {
    for (const auto& [name, clip] : clips) speeds[name] = speed;
}

void ClipPlayer::Animate(float seconds) {
    if (!IsPlaying()) return;
    const float speed = speeds.ValueOr(playing, 1);
    // SetTime has already moved the running playhead, so its stored time must not carry over to
    // the next Play.
    startTimes.Remove(playing);
    playhead.Advance(seconds * speed, pose, *Object());
    // HasEnded looks at the upper end only, so playing backwards needs its own test for 0.
    const bool rewound = !playhead.Clip()->Loops() && playhead.Seconds() <= 0;
    if (speed < 0 ? rewound : playhead.HasEnded()) Stop();
}

void AutoClip::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields("clip", clip);
    fields("speed", speed);
}

void AutoClip::OnEnable() {
    Animated::OnEnable();
    Restart();
}

void AutoClip::Animate(float seconds) {
    if (clip) playhead.Advance(seconds * speed, pose, *Object());
}

}  // namespace engine
