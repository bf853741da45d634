#pragma once

#include "foundation/singletons/base_singlton.h"
#include "foundation/types/level_types.h"

namespace game {

/// Changes scenes, by way of the loading scene.
class LoadingManager : public BaseSinglton<LoadingManager> {  // UNBUILT
public:
    void Init() override { Object()->KeepAcrossScenes(); }
    static std::string SceneTypeToPath(SceneType sceneType) { return Format("Scenes/{0}", sceneType); }

    bool isStartApp = true;
    bool isLevel = false;
    std::string GameLevelScene;
    SceneType sceneType = SceneType::MainScene;
    SceneType curScene = SceneType::MainScene;
};

}  // namespace game
