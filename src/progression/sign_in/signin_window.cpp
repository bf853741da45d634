/*
 * Binds the dialog to its window and refills the shown tab at each opening, as its data may have
 * changed meanwhile.
 */
#include "progression/sign_in/signin_window.h"

#include "playerdata/rewards/item_manager.h"

namespace game {

REGISTER_COMPONENT(SigninWindow);

void SigninWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("signinDialog", signinDialog);
}

void SigninWindow::OnOpen() {
    ItemManager::Instance().SetPanelTitle(nullptr);
    signinDialog->UpdateItem();
}

}  // namespace game
