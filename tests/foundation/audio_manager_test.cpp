/*
 * Exercises the audio manager through its public calls and the music events, and reads the outcome
 * from its lists of playing and idle sources. The fixture loads the saves and the key table before
 * Build, and each test then plays, stops or pauses by sound id. Time passes only when a test runs
 * frames or seconds, which is what lets clips end and sources become idle.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/audio_key_config.h"
#include "foundation/events/event_center.h"
#include "foundation/own_content_fixture.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "level/data/level_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"

namespace game {
namespace {

class Audio : public engine::testing::EngineFixture {
protected:
    Audio() {
        SaveDataManager::Load();
        ContentManager::Instance().DicAudioKeyConfig =
            ContentManager::LoadData<AudioKeyConfig>("ConfigTable/AudioKeyConfig.txt");
        audio.Build();
    }

    static std::string AddressOf(int id) { return ContentHelp::FindAduioKeyContent(id)->key; }

    AudioManager& audio = AudioManager::Instance();
};

// Two clicks at once need two sources. After a second both clips have ended and both sources are
// idle, so the third click takes one of them and the child count stays at 2.
TEST_F(Audio, SourcesAreReusedOnceTheirClipsHaveRun) {
    GameSettingsMangaer::Instance().SettingData()->SetIsSound(0.25f);
    audio.PlaySounds(sound::kClick);
    audio.PlaySounds(sound::kClick);
    ASSERT_EQ(audio.PlayingSounds().size(), 2u);
    EXPECT_TRUE(audio.PlayingSounds()[1]->IsPlaying());
    EXPECT_EQ(audio.PlayingSounds()[1]->Volume(), 0.25f);

    RunSeconds(1);
    EXPECT_EQ(audio.IdleSources().size(), 2u);
    audio.PlaySounds(sound::kClick);
    EXPECT_EQ(audio.Object()->ChildCount(), 2);
}

TEST_F(Audio, ShotsShareOneThrottle) {
    // No frame runs between the two counts, so a larger number can only come from this call.
    const auto sounds = [&](int id) {
        const std::size_t before = audio.PlayingSounds().size();
        audio.PlaySounds(id);
        return audio.PlayingSounds().size() > before;
    };
    EXPECT_TRUE(sounds(sound::kShot));
    // Seven frames after the first shot, another shot of either kind is refused while a click
    // still sounds. One frame later a third kind passes, so refused attempts do not restart the
    // wait.
    RunFrames(7);
    EXPECT_FALSE(sounds(sound::kShot));
    EXPECT_FALSE(sounds(sound::kLightningShot));
    EXPECT_TRUE(sounds(sound::kClick));
    RunFrames(1);
    EXPECT_TRUE(sounds(sound::kBoomerangShot));
}

// The footsteps take over the source that the click has just given up. If the click's own ending
// were still pending, it would free that source within the second.
TEST_F(Audio, AStoppedSoundDoesNotCutTheNextClipShort) {
    audio.PlaySounds(sound::kClick);
    audio.StopSounds(sound::kClick);
    audio.PlaySounds(sound::kFootsteps, true);
    RunSeconds(1);
    EXPECT_TRUE(audio.IdleSources().empty());
    EXPECT_TRUE(audio.PlayingSounds().at(0)->IsPlaying());

    // A paused sound keeps its place in the playing list, which is why at(0) still finds it, and
    // resuming all also reaches a sound that was paused by id.
    audio.PauseSounds(sound::kFootsteps, true);
    EXPECT_FALSE(audio.PlayingSounds().at(0)->IsPlaying());
    audio.PauseSounds(AudioManager::kAll, false);
    EXPECT_TRUE(audio.PlayingSounds().at(0)->IsPlaying());
}

TEST_F(Audio, ALevelsMusicStartsOnceAndLastsAcrossScenes) {
    const Shared<LevelInfo> level = MakeShared<LevelInfo>();
    LevelDataManager::Instance().levelConfig = MakeShared<LevelConfigData>();
    // The config shares this level object, so later changes to bgmID are seen by the next
    // broadcast.
    LevelDataManager::Instance().levelConfig->levelInfo = level;
    level->bgmID = sound::StreetMusic(1);
    EventCenter::Broadcast(MyEventType::PlayBgMusic);
    // A new id does not replace music that is already playing. It is taken up only by the first
    // PlayBgMusic after a stop, as the boss music shows below.
    level->bgmID = sound::BossMusic(1);
    EventCenter::Broadcast(MyEventType::PlayBgMusic);
    Assets::Define("Scenes/Empty", "children: []");
    Scenes::Load("Empty");
    RunFrames(3);

    ASSERT_EQ(audio.PlayingMusic().size(), 1u);
    const Ref<AudioSource> music = audio.PlayingMusic()[0];
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Object()->Name(), AddressOf(sound::StreetMusic(1)));
    audio.SetMusicSize(0.5f);
    EXPECT_EQ(music->Volume(), 0.5f);

    EventCenter::Broadcast(MyEventType::StopBgMusic);
    EXPECT_FALSE(music->IsPlaying());
    EventCenter::Broadcast(MyEventType::PlayBgMusic);
    EXPECT_EQ(audio.PlayingMusic().at(0)->Object()->Name(), AddressOf(sound::BossMusic(1)));
    audio.PlayLongMusic(sound::kLobbyDocks);
    audio.StopLongMusic();
    EXPECT_EQ(audio.IdleSources().size(), 2u);
}

TEST_F(Audio, WhatIsMissingIsReported) {
    EXPECT_ERROR(audio.PlaySounds(-5), "AudioKeyConfig不存在id:-5");
    // This edits the row in the loaded table, so the play and the stop below both look for a clip
    // that does not exist. The source ends up idle, not lost.
    ContentHelp::FindAduioKeyContent(sound::kClick)->key = "Nowhere.wav";
    audio.PlaySounds(sound::kClick);
    audio.StopSounds(sound::kClick);
    EXPECT_TRUE(Logged("Sound:没找到音效资源Nowhere.wav。"));
    EXPECT_TRUE(Logged("Sound:要停止的单个音效:Nowhere.wav,不存在"));
    EXPECT_EQ(audio.IdleSources().size(), 1u);
    EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace game
