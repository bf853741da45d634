#include "drive/game/level_change.h"

#include "desktop/application.h"
#include "drive/commands.h"
#include "engine/scene/scenes.h"
#include "level/control/game_manager.h"
#include "level/loading/level_manager.h"
#include "ui/windows/ui_manager.h"

namespace game::drive {

namespace {

constexpr float kLevelChangeLimit = 30;

/// A won level fades out under the mask, and the loading scene then brings in the next one.
bool IsChangingLevel() {
    if (Scenes::ActiveName() == ToText(SceneType::Loading)) return true;
    return GameManager::Instance() && !GameManager::IsGameing() && UIManager::GetUI("MaskWindow") &&
           !LevelManager::Instance().HasRunEnded();
}

}  // namespace

void AwaitSteadyRun(Session& session) {
    if (session.App().IsInBackground()) {
        throw Error("a card of the host is up and holds the game: tap Host/Close, Host/Skip or Host/Cancel first");
    }
    if (!session.RunUntil([] { return !IsChangingLevel(); }, kLevelChangeLimit)) {
        throw Error("the change to the next level did not end");
    }
}

}  // namespace game::drive
