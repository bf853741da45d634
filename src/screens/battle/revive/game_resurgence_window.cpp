/*
 * Ties the revive dialog to its window: opening fills the dialog afresh, and the dialog's outcome
 * takes effect in AfterExit, not at the moment of the click.
 */
#include "screens/battle/revive/game_resurgence_window.h"

#include "progression/previews/model_show_manager.h"
#include "screens/battle/revive/game_resurgence_dialog.h"

namespace game {

REGISTER_COMPONENT(GameResurgenceWindow);

void GameResurgenceWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("GameResurgenceDialog", GameResurgenceDialog);
}

void GameResurgenceWindow::OnOpen() { GameResurgenceDialog->AfterShow(); }

void GameResurgenceWindow::AfterExit() {
    // The model manager may not exist, so it is checked first.
    if (ModelShowManager::instance) ModelShowManager::instance->HideAll();
    GameResurgenceDialog->AfterHide();
}

}  // namespace game
