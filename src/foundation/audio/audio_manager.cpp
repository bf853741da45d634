/*
 * Plays sounds and music through a pool of reused audio sources. `Play` takes a source from the
 * front of `audioSources`, making one if the pool is empty, and adds it to the list of sounds or
 * of music. `SetAudioSourceToList` stops it and returns it to the back of the pool. A playing
 * source's object bears the clip's address as its name, by which stopping, pausing and volume
 * changes find it again. Background music follows the two events that `Build` listens to.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_key_config.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/my_time_manager.h"
#include "level/data/level_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"

namespace game {

namespace {

constexpr int kThrottledSounds[] = {sound::kShot, sound::kLightningShot, sound::kBoomerangShot};

std::string AddressOf(int id) { return ContentHelp::FindAduioKeyContent(id)->key; }

std::string AddressOrAll(int id) { return id == AudioManager::kAll ? "" : AddressOf(id); }

/// The first source that plays the address, if any; all of them for an empty address.
AudioManager::Sources Select(const AudioManager::Sources& list, const std::string& address) {
    if (address.empty()) return list;
    for (const Ref<AudioSource>& source : list) {
        if (source->Object()->Name() == address) return {source};
    }
    return {};
}

}  // namespace

void AudioManager::Build() {
    Object()->KeepAcrossScenes();
    BaseSinglton::Build();
    EventCenter::Addlistener(MyEventType::PlayBgMusic, this, &AudioManager::OnPlayBgMusic);
    EventCenter::Addlistener(MyEventType::StopBgMusic, this, &AudioManager::OnStopBgMusic);
}

void AudioManager::PlaySounds(int id, bool isLoop) {
    if (Contains(kThrottledSounds, id)) {
        // The three shot sounds share one timer, so any of them holds back the others too. A shot
        // that comes before `fFireInvater` has grown back to `fFireInvaterMax` is dropped, not
        // queued.
        if (fFireInvater < fFireInvaterMax) return;
        fFireInvater = 0;
    }
    Play(AddressOf(id), isLoop, audioSourcesPlay, GameSettingsMangaer::Instance().SettingData()->IsSound());
}

void AudioManager::StopSounds(int id) { Stop(audioSourcesPlay, AddressOrAll(id)); }

void AudioManager::PauseSounds(int id, bool isPause) { Pause(audioSourcesPlay, AddressOrAll(id), isPause); }

void AudioManager::PlayLongMusic(int id, bool isLoop) {
    Play(AddressOf(id), isLoop, audioMusicPlay, GameSettingsMangaer::Instance().SettingData()->IsMusic());
}

void AudioManager::StopLongMusic(int id) { Stop(audioMusicPlay, AddressOrAll(id)); }

void AudioManager::PauseLongMusic(int id, bool isPause) { Pause(audioMusicPlay, AddressOrAll(id), isPause); }

void AudioManager::SetMusicSize(float value, int id) { SetAudioSize(audioMusicPlay, value, AddressOrAll(id)); }

Shared<AudioClip> AudioManager::GetSoundsAsset(const std::string& address) {
    return ResMgr::LoadAsset<AudioClip>(address);
}

void AudioManager::Update() { fFireInvater += Time::Delta(); }

void AudioManager::OnPlayBgMusic() {
    // A repeated start event must do nothing: it would put the same track on a second source, and
    // the stop event would end only the first.
    if (isBGPlaying) return;
    isBGPlaying = true;
    // The id is kept so that the stop event ends the track that was started, even if the level
    // data has changed by then.
    m_bgmID = LevelDataManager::Instance().levelConfig->levelInfo->bgmID;
    PlayLongMusic(m_bgmID, true);
}

void AudioManager::OnStopBgMusic() {
    isBGPlaying = false;
    StopLongMusic(m_bgmID);
}

void AudioManager::Play(const std::string& address, bool isLoop, Sources& list, float volume) {
    if (audioSources.empty()) CreateAudioSource();
    const Shared<AudioClip> clip = GetSoundsAsset(address);
    const Ref<AudioSource> source = audioSources.front();
    RemoveAt(audioSources, 0);
    // The source has already left the pool, so it must go back when there is no clip, or later
    // calls could not use it.
    if (!clip) {
        Log::Error(Format("{0}:没找到音效资源{1}。", SOUND_KEY, address));
        return audioSources.push_back(source);
    }

    list.push_back(source);
    source->clip = clip;
    source->Object()->SetName(address);
    source->SetEnabled(true);
    source->loop = isLoop;
    source->SetVolume(volume);
    source->Play();
    // A looping source gets no timer and stays in its list until it is stopped.
    if (!isLoop) SetAudioSourceToList(source, list, false);
}

void AudioManager::Stop(Sources& list, const std::string& address) {
    // `Select` returns a list of its own, which matters here: returning a source removes it from
    // `list`, and that would upset a loop over `list` itself.
    const Sources selected = Select(list, address);
    if (selected.empty() && !address.empty())
        Log::Warning(Format("{0}:要停止的单个音效:{1},不存在", SOUND_KEY, address));
    for (const Ref<AudioSource>& source : selected) SetAudioSourceToList(source, list, true);
}

void AudioManager::Pause(const Sources& list, const std::string& address, bool isPause) {
    const Sources selected = Select(list, address);
    if (selected.empty() && !address.empty()) Log::Error(Format("{0}:要暂停的单个音效:{1},不存在", SOUND_KEY, address));
    for (const Ref<AudioSource>& source : selected) isPause ? source->Pause() : source->Resume();
}

void AudioManager::SetAudioSize(const Sources& list, float value, const std::string& address) {
    // This changes only the sources that are in the list now. The next `Play` sets its volume from
    // the settings again.
    for (const Ref<AudioSource>& source : Select(list, address)) source->SetVolume(value);
}

void AudioManager::CreateAudioSource() {
    const Ref<AudioSource> source = SceneObject::Create("AudioSource", Object())->AddComponent<AudioSource>();
    source->SetEnabled(false);
    audioSources.push_back(source);
}

void AudioManager::SetAudioSourceToList(Ref<AudioSource> source, Sources& list, bool isNow) {
    if (!isNow) {
        // The count shows whether the source was returned before the timer ran out. If it was 4
        // when the clip began and the sound is stopped early, it becomes 5, so the old timer does
        // nothing even if the source is already playing another clip. `list` is captured by
        // reference and must therefore be one of the manager's own lists, not a temporary.
        const auto finish = [this, source, &list, returns = returnCounts[source.Id()]] {
            if (returnCounts[source.Id()] == returns) SetAudioSourceToList(source, list, true);
        };
        MyTimeManager::AddTimeTask(source->clip->Length(), {this, finish});
        return;
    }
    source->Stop();
    source->SetEnabled(false);
    RemoveFirst(list, source);
    audioSources.push_back(source);
    // Each return raises the count, which cancels any timer still pending from the use that has
    // just ended.
    ++returnCounts[source.Id()];
}

void PlayClick() { AudioManager::Instance().PlaySounds(sound::kClick); }

}  // namespace game
