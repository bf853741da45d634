/*
 * Drives the settlement dialog from the window's stages: opening pays out and draws, the end of
 * the entry animation brings the back button, and closing saves.
 */
#include "screens/battle/settlement/game_over_window.h"

#include "level/control/game_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "screens/battle/settlement/game_over_dialog.h"

namespace game {

REGISTER_COMPONENT(GameOverWindow);

void GameOverWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("GameOverDialog", GameOverDialog);
}

void GameOverWindow::OnOpen() {
    // Cleared before the loot is granted, so that a save written while granting does not hold both
    // the loot and a run still waiting.
    SaveDataManager::SetBool(resume::kIsWaiting, false);
    GameOverDialog->AfterShow();
    if (const Ref<GameManager> level = GameManager::Instance()) level->UnequipFashionTryOn();
    EventCenter::Broadcast(MyEventType::StopBgMusic);
}

void GameOverWindow::OnClose() {
    WindowShell::OnClose();
    GameOverDialog->AfterHide();
}

void GameOverWindow::AfterEnter() { GameOverDialog->PlayComplete(); }

}  // namespace game
