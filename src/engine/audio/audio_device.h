#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/engine.h"

namespace engine {

/// The loudspeaker. It is silent until the program opens it, and nothing in the game depends on whether it is open.
class AudioDevice : public System {
public:
    /// One playback of a clip. Never reused; the operations ignore one that has ended.
    enum class Voice : std::uint64_t { None };

    AudioDevice();
    ~AudioDevice() override;

    /// Returns false on a machine without sound, which is no error.
    bool Open();

    Voice Play(const Shared<AudioClip>& clip, bool loop, float volume);
    void Stop(Voice voice);
    void SetPaused(Voice voice, bool paused);
    void SetVolume(Voice voice, float volume);

    /// The voices that can be heard now.
    int SoundingCount() const;

private:
    struct Channel;

    int FreeChannel();
    std::optional<int> ChannelOf(Voice voice) const;

    std::vector<std::unique_ptr<Channel>> channels;
    std::uint64_t voiceCount = 0;
    bool open = false;
};

}  // namespace engine
