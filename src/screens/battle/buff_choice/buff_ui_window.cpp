/*
 * Hosts the choice of buffs: passes opening, closing and picks on to the dialog, and times its
 * clips. It also holds the two locks on input, a short guard for the cards and the change of
 * offer.
 */
#include "screens/battle/buff_choice/buff_ui_window.h"

#include "engine/animation/animator.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "screens/battle/buff_choice/buff_dialog.h"
#include "screens/battle/buff_choice/buff_tips_ui_window.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(BuffUIWindow);

void BuffUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("BuffDialog", BuffDialog);
}

void BuffUIWindow::OnOpen(const Args& pars) {
    instance = this;  // A second one is made if this opens again during its exit.
    isChangingOffer = false;
    if (const Ref<GameManager> level = GameManager::Instance()) level->ClearShowBuff();
    BuffDialog->AfterShow(pars);
}

void BuffUIWindow::OnClose() {
    WindowShell::OnClose();
    BuffDialog->AfterHide();
    // Comes after the picks were given. The level's list was cleared on opening, so it now holds
    // only what was collected since.
    BuffTipsUIWindow::Announce();
}

void BuffUIWindow::AddSelectionBuff(const std::string& name) { BuffDialog->selectionBuff.push_back(name); }

void BuffUIWindow::HideWindow() { BuffDialog->Hide(); }

void BuffUIWindow::PlayShowAnimator() { animator->Play(kEnterClip); }

void BuffUIWindow::PlayAnimagor(const std::string& name, Action<> action) {
    animator->Play(name);
    // Only the exit clip blocks input.
    isChangingOffer = name == kExitClip;
    const auto afterClip = [this, action] {
        // Cleared first, as IsLeaving would otherwise still be true and the action would be
        // skipped. It is skipped if the window has closed meanwhile.
        isChangingOffer = false;
        if (!IsLeaving()) action();
    };
    MyTimeManager::AddTimeTask(animator->ClipLength(name), {this, afterClip});
}

bool BuffUIWindow::IsLeaving() { return isChangingOffer || !UIManager::GetIsExits(this); }

void BuffUIWindow::GuardCards(float seconds) {
    IsOnClickVideo = true;
    MyTimeManager::AddTimeTask(seconds, {this, [this] { IsOnClickVideo = false; }});
}

}  // namespace game
