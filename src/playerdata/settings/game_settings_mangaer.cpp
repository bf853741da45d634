/*
 * Keeps the vibration, music and sound settings in one saved record, and holds the pause flag and
 * the time scale. A setter that changes a value passes the record to `SaveDataManager`, which
 * keeps it in memory until the next forced save.
 */
#include "playerdata/settings/game_settings_mangaer.h"

#include "actors/hero/player_entity.h"
#include "engine/widgets/joystick.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "level/control/game_manager.h"
#include "playerdata/save/save_data_manager.h"

namespace game {

namespace {

/// No steering may outlast the pause.
void ReleaseJoystick() {
    const Ref<GameManager> level = GameManager::Instance();
    if (!level) return;
    if (level->joystick) level->joystick->ResetCurve();
    if (level->playerEntity) level->playerEntity->OnDragEnd();
}

}  // namespace

void GameSettingData::Describe(Fields& fields) {
    fields("isVibrate", isVibrate);
    fields("isMusic", isMusic);
    fields("isSound", isSound);
}

void GameSettingData::SetIsVibrate(bool value) {
    // `std::exchange` puts in the new value and returns the old one, so setting true over true
    // stores nothing.
    if (std::exchange(isVibrate, value) != value) Store();
}

void GameSettingData::SetIsMusic(float value) {
    if (std::exchange(isMusic, value) == value) return;
    Store();
    AudioManager::Instance().SetMusicSize(value);
}

void GameSettingData::SetIsSound(float value) {
    if (std::exchange(isSound, value) != value) Store();
}

void GameSettingData::Store() { SaveDataManager::SetObject(GameSettingsMangaer::KEY_SETTINGDATA, SharedFrom(this)); }

void GameSettingsMangaer::Build() { Object()->KeepAcrossScenes(); }

Shared<GameSettingData> GameSettingsMangaer::SettingData() {
    if (!settingData) settingData = SaveDataManager::GetObject<GameSettingData>(KEY_SETTINGDATA);
    // Nothing is stored yet, as on a first run. Storing the defaults at once also puts this
    // instance in the save cache, so later readers of the key share it.
    if (!settingData) {
        settingData = MakeShared<GameSettingData>();
        settingData->Store();
    }
    return settingData;
}

void GameSettingsMangaer::SetPause(bool value) {
    // This blocks resuming as well as pausing: the flag stays as it was.
    if (!isMayPause) return;
    if (std::exchange(pause, value) != value) EventCenter::Broadcast(MyEventType::GamePause, value);
    // Runs even if the game was already paused, when no event is sent.
    if (pause) ReleaseJoystick();
}

void GameSettingsMangaer::SetGameTimeScale(float value) {
    gameTimeScale = value;
    Time::SetScale(value);
}

}  // namespace game
