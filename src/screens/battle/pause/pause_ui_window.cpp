#include "screens/battle/pause/pause_ui_window.h"

#include "screens/battle/pause/pause_dialog.h"

namespace game {

REGISTER_COMPONENT(PauseUIWindow);

void PauseUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("PauseDialog", PauseDialog);
}

void PauseUIWindow::OnOpen() {
    bHide = false;
    PauseDialog->AfterShow();
}

void PauseUIWindow::OnClose() {
    bHide = true;
    WindowShell::OnClose();
}

void PauseUIWindow::AfterEnter() {
    // A level-up can put its window over this one during the clip, and that window needs time to run.
    if (!bHide && Object()->IsActive()) Time::SetScale(0);
}

}  // namespace game
