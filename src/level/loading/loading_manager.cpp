/*
 * Records the destination and its flags before loading the loading scene, so that `LoadingUI`
 * finds `isShowBar` set.
 */
#include "level/loading/loading_manager.h"

#include "engine/scene/scenes.h"

namespace game {

void LoadingManager::ChangeScene(SceneType scene, bool showBar, bool entersLevel) {
    sceneType = scene;
    isLevel = entersLevel;
    isShowBar = showBar;
    Scenes::Load(ToText(SceneType::Loading));
}

}  // namespace game
