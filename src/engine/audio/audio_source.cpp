/*
 * Keeps the state and position of one playback by the engine's clock and passes each change on to
 * the audio device. The device's voice is only an echo: without one, `Play`, `Pause` and `Update`
 * still go through the same states.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

AudioDevice& Device() { return Engine::Get<AudioDevice>(); }

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", volume);
}

void AudioSource::Play() {
    // Comes before the checks, so a call that cannot start anything still ends the old playback.
    Stop();
    if (!clip || clip->Samples().empty() || !IsActiveAndEnabled()) return;
    state = State::Playing;
    // Copies, so that changing `clip` or `loop` later does not disturb this playback.
    length = clip->Length();
    looping = loop;
    voice = Device().Play(clip, loop, volume);
}

void AudioSource::Stop() {
    if (voice != AudioDevice::Voice::None) Device().Stop(std::exchange(voice, AudioDevice::Voice::None));
    state = State::Stopped;
    position = 0;
}

void AudioSource::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    Device().SetPaused(voice, true);
}

void AudioSource::Resume() {
    if (state != State::Paused) return;
    state = State::Playing;
    Device().SetPaused(voice, false);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    Device().SetVolume(voice, volume);
}

void AudioSource::OnApplicationPause(bool paused) {
    // `state` stays as it is, so a source that the game has paused is not resumed with the
    // application.
    if (IsPlaying()) Device().SetPaused(voice, paused);
}

void AudioSource::Update() {
    if (!IsPlaying()) return;
    position += Time::UnscaledDelta();
    if (position < length) return;
    if (looping) {
        // Keeps the overshoot: at 2.5 seconds in a clip of 2, the position becomes 0.5.
        position = std::fmod(position, length);
    } else {
        // The device lags behind the clock, so it is left to finish the clip by itself.
        voice = AudioDevice::Voice::None;
        Stop();
    }
}

}  // namespace engine
