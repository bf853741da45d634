#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time. Its state follows the engine's unscaled clock, whether or not there is a device.
/// Disabling it stops it.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    void Pause();
    void Resume();

    /// False while paused.
    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip.
    float Position() const { return position; }

    float Volume() const { return volume; }
    /// From 0 to 1; heard at once.
    void SetVolume(float value);

    Shared<AudioClip> clip;  ///< Read by `Play`.
    bool loop = false;       ///< Read by `Play`.

private:
    enum class State { Stopped, Playing, Paused };

    void OnFieldsChanged() override { SetVolume(volume); }
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;
    void Update() override;

    float volume = 1;
    State state = State::Stopped;
    float position = 0;
    float length = 0;
    bool looping = false;
    AudioDevice::Voice voice = AudioDevice::Voice::None;
};

}  // namespace engine
