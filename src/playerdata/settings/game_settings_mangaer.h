#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

/// The player's settings.
class GameSettingData {  // UNBUILT
public:
    bool IsVibrate() const { return isVibrate; }
    float IsMusic() const { return isMusic; }
    float IsSound() const { return isSound; }
    void SetIsVibrate(bool value) { isVibrate = value; }
    void SetIsMusic(float value) { isMusic = value; }
    void SetIsSound(float value) { isSound = value; }

private:
    bool isVibrate = true;
    float isMusic = 1;
    float isSound = 1;
};

/// Holds the settings, the in-level pause flag and the game's time scale.
class GameSettingsMangaer : public BaseSinglton<GameSettingsMangaer> {  // UNBUILT
public:
    void Build() override { Object()->KeepAcrossScenes(); }
    Shared<GameSettingData> SettingData() { return settingData; }

private:
    Shared<GameSettingData> settingData = MakeShared<GameSettingData>();
};

}  // namespace game
