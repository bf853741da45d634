/*
 * Shows the first argument it is opened with, read as a string, in the window's single text
 * widget.
 */
#include "screens/battle/hud/guide_tips_ui_window.h"

#include "engine/widgets/text.h"

namespace game {

REGISTER_COMPONENT(GuideTipsUIWindow);

void GuideTipsUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("txt_info", txt_info);
}

void GuideTipsUIWindow::OnOpen(const Args& objs) { txt_info->SetText(objs.Get<std::string>(0)); }

}  // namespace game
