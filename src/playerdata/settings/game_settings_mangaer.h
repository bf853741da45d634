#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

/// The player's settings. A setter that changes a value stores the record.
class GameSettingData : public SharedObject {
public:
    void Describe(Fields& fields);

    bool IsVibrate() const { return isVibrate; }
    void SetIsVibrate(bool value);
    /// The music's volume, from 0 to 1.
    float IsMusic() const { return isMusic; }
    void SetIsMusic(float value);
    /// The sounds' volume, from 0 to 1.
    float IsSound() const { return isSound; }
    void SetIsSound(float value);

    void Store();

private:
    bool isVibrate = true;
    float isMusic = 1;
    float isSound = 1;
};

/// Holds the settings, the in-level pause flag and the game's time scale.
class GameSettingsMangaer : public BaseSinglton<GameSettingsMangaer> {
public:
    static constexpr const char* KEY_SETTINGDATA = "GameSettingData";

    void Build() override;

    Shared<GameSettingData> SettingData();

    bool Pause() const { return pause; }
    /// Broadcasts `GamePause` on a change. Does nothing while pausing is not allowed.
    void SetPause(bool value);

    float GameTimeScale() const { return gameTimeScale; }
    void SetGameTimeScale(float value);

    bool isMayPause = true;

private:
    float gameTimeScale = 1;
    Shared<GameSettingData> settingData;
    bool pause = false;
};

}  // namespace game
