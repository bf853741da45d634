/*
 * Ties the GameDialog to the opening and closing of its window, so that the dialog's listeners are
 * added and removed with it, and handles the way out of a fashion trial.
 */
#include "screens/battle/hud/game_progress_ui_window.h"

#include "level/chapters/game_chapter_manager.h"
#include "level/loading/level_manager.h"
#include "level/loading/loading_manager.h"
#include "progression/fashion/fashion_config.h"
#include "progression/fashion/fashion_manager.h"

namespace game {

REGISTER_COMPONENT(GameProgressUIWindow);

void GameProgressUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("gameDialog", gameDialog);
    fields("objReturn", objReturn);
    fields.Method("OnBTClose", this, &GameProgressUIWindow::OnBTClose);
}

void GameProgressUIWindow::OnOpen() {
    objReturn->SetActive(LevelManager::Instance().IsFashionShow());
    gameDialog->AfterShow();
}

void GameProgressUIWindow::OnClose() {
    WindowShell::OnClose();
    gameDialog->AfterHide();
}

void GameProgressUIWindow::OnBTClose() {
    OnClickClose();
    LevelManager& levels = LevelManager::Instance();
    // The tried piece comes off before the earlier one goes back on, and its type is read before
    // `fishionShow` is cleared.
    if (levels.fishionShow) FashionManager::Instance().OffFasion(levels.fishionShow->type, false);
    levels.fishionShow = nullptr;
    // If there is no `beforWear`, nothing is put back on.
    if (levels.beforWear) FashionManager::Instance().WearFasion(levels.beforWear, true);
    GameChapterManager::Instance().Clear();
    LoadingManager::Instance().ChangeScene(SceneType::MainScene, true, false);
}

}  // namespace game
