/*
 * Passes the opening and closing of the merchant's window on to the dialog inside it.
 */
#include "level/merchant/npc_shop_ui_window.h"

#include "level/merchant/npc_shop_dialog.h"

namespace game {

REGISTER_COMPONENT(NpcShopUIWindow);

void NpcShopUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("dialog", dialog);
}

void NpcShopUIWindow::OnOpen(const Args& objs) {
    // Arguments go by position: the type first, the merchant second.
    dialog->AfterShow(objs.Get<NpcShopDialog::Type>(0), objs.Get<Ref<SceneObject>>(1));
}

void NpcShopUIWindow::OnClose() {
    WindowShell::OnClose();
    dialog->AfterHide();
}

}  // namespace game
