/*
 * Decodes a WAV file held in memory and converts it to the one format that clips use, 16-bit mono
 * at `kSampleRate`, so that playback needs no conversion for each clip.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include "engine/assets/assets.h"

namespace engine {
namespace {

template <auto Free, class T>
std::unique_ptr<T, decltype(Free)> Owned(T* pointer) {
    // SDL reports failure by a null pointer, so wrapping a result also checks it.
    if (!pointer) throw Error(Format("cannot decode a sound: {0}", SDL_GetError()));
    return {pointer, Free};
}

Shared<Asset> LoadWav(const std::string&, std::string bytes) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    // The stream reads `bytes` in place; the 1 passed to the load below makes SDL close it, even
    // on failure.
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const auto wave = Owned<&SDL_FreeWAV>(SDL_LoadWAV_RW(file, 1, &format, &data, &size) ? data : nullptr);

    const auto converter = Owned<&SDL_FreeAudioStream>(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 1, AudioClip::kSampleRate));
    SDL_AudioStreamPut(converter.get(), wave.get(), static_cast<int>(size));
    // Without the flush the converter would hold back the last samples.
    SDL_AudioStreamFlush(converter.get());
    const int available = SDL_AudioStreamAvailable(converter.get());
    // `available` counts bytes: 6400 of them are 3200 samples.
    std::vector<std::int16_t> samples(available / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), samples.data(), available);
    return MakeShared<AudioClip>(std::move(samples));
}

}  // namespace

AT_STARTUP(Assets::AddLoader(".wav", &LoadWav));

}  // namespace engine
