#pragma once

#include "foundation/singletons/base_singlton.h"
#include "level/data/level_info.h"
#include "level/drops/drop_prop.h"

namespace game {

/// The configuration of the level that was loaded last.
class LevelConfigData {  // UNBUILT
public:
    Shared<LevelInfo> levelInfo;
    LevelPropDrop propDropInfo;
};

/// Holds the loaded level and the state of the run.
class LevelDataManager : public BaseSinglton<LevelDataManager> {  // UNBUILT
public:
    void Init() override { Object()->KeepAcrossScenes(); }
    void LoadData(Action<> /*action*/) {}

    Shared<LevelConfigData> levelConfig;
};

}  // namespace game
