#pragma once

#include "foundation/singletons/base_singlton.h"
#include "foundation/types/level_types.h"

namespace game {

/// Changes scenes: it notes where to go, and the loading scene does the rest.
class LoadingManager : public BaseSinglton<LoadingManager> {
public:
    void Init() override { Object()->KeepAcrossScenes(); }

    void ChangeScene(SceneType scene, bool isShowBar, bool isLevel);
    static std::string SceneTypeToPath(SceneType sceneType) { return Format("Scenes/{0}", sceneType); }

    bool isStartApp = true;  ///< Until the start-up has finished.
    bool isShowBar = true;
    bool isLevel = false;
    std::string GameLevelScene;                  ///< The address of the scene to load next.
    SceneType sceneType = SceneType::MainScene;  ///< The one that was asked for.
    SceneType curScene = SceneType::MainScene;   ///< The one that is being entered, or is up.
};

}  // namespace game
