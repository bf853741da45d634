#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/audio/sound_ids.h"
#include "foundation/prelude.h"
#include "foundation/singletons/base_singlton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// Plays sounds and music by their ids in the audio key table, at the player's volumes. An id without a row throws.
class AudioManager : public BaseSinglton<AudioManager> {
public:
    using Sources = std::vector<Ref<AudioSource>>;

    static constexpr const char* SOUND_KEY = "Sound";
    /// In place of an id: everything that is playing.
    static constexpr int kAll = 0;

    /// Keeps it across scenes, and starts to follow the events for a level's music.
    void Build() override;

    /// The hero's shots share a throttle, so that rapid fire does not pile up.
    void PlaySounds(int id, bool isLoop = false);
    void StopSounds(int id = kAll);
    void PauseSounds(int id, bool isPause);

    void PlayLongMusic(int id, bool isLoop = true);
    void StopLongMusic(int id = kAll);
    void PauseLongMusic(int id, bool isPause);
    /// Sets the volume of music that is playing, from 0 to 1.
    void SetMusicSize(float value, int id = kAll);

    /// Nothing if there is no such clip.
    static Shared<AudioClip> GetSoundsAsset(const std::string& address);

    // A playing source's object is named after its clip's address.
    const Sources& IdleSources() const { return audioSources; }
    const Sources& PlayingSounds() const { return audioSourcesPlay; }
    const Sources& PlayingMusic() const { return audioMusicPlay; }

private:
    static constexpr float fFireInvaterMax = 0.131f;  ///< The least seconds between two throttled sounds.

    void Update() override;
    void OnPlayBgMusic();
    void OnStopBgMusic();

    // An empty address stands for every source of the list.
    void Play(const std::string& address, bool isLoop, Sources& list, float volume);
    void Stop(Sources& list, const std::string& address);
    static void Pause(const Sources& list, const std::string& address, bool isPause);
    static void SetAudioSize(const Sources& list, float value, const std::string& address);

    void CreateAudioSource();
    /// Makes a source idle again, now or once its clip has run.
    void SetAudioSourceToList(Ref<AudioSource> source, Sources& list, bool isNow);

    Sources audioSources;
    Sources audioSourcesPlay;
    Sources audioMusicPlay;
    /// How often each source has become idle, so that a late timed return cannot cut its next clip short.
    std::map<ObjectId, int> returnCounts;
    bool isBGPlaying = false;
    int m_bgmID = 0;
    float fFireInvater = 1;  ///< Seconds since the last throttled sound.
};

/// The interface's click, for a tap on a button.
void PlayClick();

}  // namespace game
