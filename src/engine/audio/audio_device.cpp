#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr int kBufferSamples = 512;
constexpr int kStopFadeMs = 40;  // A wave that is cut off clicks.

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

}  // namespace

/// What a mixer channel last played. It holds the clip, whose samples the mixer's thread reads in place.
struct AudioDevice::Channel {
    Voice voice = Voice::None;
    Shared<AudioClip> clip;
    Mix_Chunk chunk{};
};

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    if (!open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::Open() {
    if (open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No format change is allowed, so the mixer works in the clips' own format and SDL converts the result.
        open = Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
        if (!open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The mixer marks a pause with the tick count, where 0 means none; the count starts again when SDL does, so a
    // pause in the first millisecond of a new device would be lost.
    while (open && SDL_GetTicks() == 0) SDL_Delay(1);
    if (!open) Log::Info(Format("Playing without sound: {0}", SDL_GetError()));
    return open;
}

AudioDevice::Voice AudioDevice::Play(const Shared<AudioClip>& clip, bool loop, float volume) {
    if (!open || clip->Samples().empty()) return Voice::None;
    const int index = FreeChannel();
    Channel& channel = *channels.at(index);
    channel.voice = Voice{++voiceCount};
    channel.clip = clip;
    channel.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->Samples().data()));
    channel.chunk.alen = static_cast<Uint32>(clip->Samples().size() * sizeof(std::int16_t));
    channel.chunk.volume = MIX_MAX_VOLUME;
    Mix_Volume(index, MixerVolume(volume));
    Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
    return channel.voice;
}

void AudioDevice::Stop(Voice voice) {
    const std::optional<int> index = ChannelOf(voice);
    if (!index) return;
    channels.at(*index)->voice = Voice::None;
    // The mixer fades neither a paused channel nor one at volume 0.
    if (Mix_Paused(*index) || Mix_FadeOutChannel(*index, kStopFadeMs) == 0) Mix_HaltChannel(*index);
}

void AudioDevice::SetPaused(Voice voice, bool paused) {
    if (const std::optional<int> index = ChannelOf(voice)) paused ? Mix_Pause(*index) : Mix_Resume(*index);
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    if (const std::optional<int> index = ChannelOf(voice)) Mix_Volume(*index, MixerVolume(volume));
}

int AudioDevice::SoundingCount() const { return open ? Mix_Playing(-1) - Mix_Paused(-1) : 0; }

int AudioDevice::FreeChannel() {
    const int count = static_cast<int>(channels.size());
    for (int index = 0; index < count; ++index) {
        if (Mix_Playing(index)) continue;
        // Halting takes the mixer's lock, so its thread is done with the old clip before that is let go.
        Mix_HaltChannel(index);
        return index;
    }
    channels.push_back(std::make_unique<Channel>());
    Mix_AllocateChannels(count + 1);
    return count;
}

std::optional<int> AudioDevice::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find_if(channels, [&](const auto& channel) { return channel->voice == voice; });
    if (voice == Voice::None || found == channels.end()) return std::nullopt;
    return static_cast<int>(found - channels.begin());
}

}  // namespace engine
