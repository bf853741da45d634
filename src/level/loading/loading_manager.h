#pragma once

#include "foundation/singletons/base_singlton.h"
#include "foundation/types/level_types.h"

namespace game {

/// Changes scenes, by way of the loading scene.
class LoadingManager : public BaseSinglton<LoadingManager> {  // UNBUILT
public:
    void Init() override { Object()->KeepAcrossScenes(); }

    SceneType curScene = SceneType::MainScene;
};

}  // namespace game
