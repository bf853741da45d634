/*
 * Opens the announcement of gained buffs when the level has some, and plays its clips. Each
 * opening restarts the enter clip and hands over to the dialog, which runs the queue and asks for
 * further clips.
 */
#include "screens/battle/buff_choice/buff_tips_ui_window.h"

#include "engine/animation/animator.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "screens/battle/buff_choice/buff_tips_dialog.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(BuffTipsUIWindow);

void BuffTipsUIWindow::Announce() {
    const Ref<GameManager> level = GameManager::Instance();
    if (level && !level->m_tempList.empty()) UIManager::OpenUIAsync<BuffTipsUIWindow>();
}

void BuffTipsUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("BuffTipsDialog", BuffTipsDialog);
}

void BuffTipsUIWindow::OnOpen() {
    animator->Play(kEnterClip);  // It may have been between two buffs of an earlier opening.
    BuffTipsDialog->AfterShow();
}

void BuffTipsUIWindow::PlayAnimagor(const std::string& name, Action<> action) {
    animator->Play(name);
    // The length is that of the current clip, so Play has to come first.
    if (action) MyTimeManager::AddTimeTask(animator->CurrentLength(), action);
}

}  // namespace game
