#pragma once

#include "foundation/singletons/base_singlton.h"
#include "level/data/level_config_data.h"
#include "level/data/level_ephemeral_data.h"
#include "level/data/level_persisten_data.h"

namespace game {

/// Loads what a level needs before its scene comes up, and holds that and the state of the run.
class LevelDataManager : public BaseSinglton<LevelDataManager> {
public:
    static constexpr const char* SPECIALROOM_KEY = "SpecialRoom";

    void Init() override { Object()->KeepAcrossScenes(); }

    /// Replaces the three records with those of the level that `LevelManager` names. `action` may run at once or later.
    void LoadData(Action<> action);

    /// The first task from the place `progress` on that is still to be played. If there is none, it broadcasts
    /// `CompleteLevelAllTask` and gives 0.
    int GetNextTaskIndex(int progress) const;

    Shared<LevelConfigData> levelConfig;
    Shared<LevelPersistenData> levelPersisten;
    Shared<LevelEphemeralData> levelEphemeral;
    bool bIsResumeGame = false;  ///< This level was entered from a resume snapshot.

private:
    void RestoreSnapshot();
    void LoadCombatAssets(Action<> action);
};

}  // namespace game
