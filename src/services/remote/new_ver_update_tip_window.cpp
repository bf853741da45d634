/*
 * Shows the invitation to update at most once a date and sends the player to the store page. A
 * saved flag under a key with the date in it links `IsDueToday`, which reads it, to `OnOpen`,
 * which clears it. Both buttons end in `Close`.
 */
#include "services/remote/new_ver_update_tip_window.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/util/common.h"
#include "playerdata/save/save_data_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kMessageText = 10522;
constexpr int kTitleText = 10525;
constexpr int kCancelText = 10526;
constexpr int kUpdateText = 10527;

// With the date in the key, the flag needs no reset: a new date means a key that has not been
// written yet.
std::string TodaysKey() { return "NeedNewVerTip_" + Common::GetDateyyyMMdd(); }

}  // namespace

REGISTER_COMPONENT(NewVerUpdateTipWindow);

// A missing key reads as true, so the window is due until `OnOpen` stores false for that date.
bool NewVerUpdateTipWindow::IsDueToday() { return SaveDataManager::GetBool(TodaysKey(), true); }

void NewVerUpdateTipWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("txtContent", txtContent);
    fields("txtTitle", txtTitle);
    fields("txtCancel", txtCancel);
    fields("txtUpdate", txtUpdate);
    // No listener is set in this file. The two handlers are made known by name here, so renaming
    // one also means changing whatever refers to it by that name.
    fields.Method("OnUpdateClickCB", this, &NewVerUpdateTipWindow::OnUpdateClickCB);
    fields.Method("Close", this, &NewVerUpdateTipWindow::Close);
}

void NewVerUpdateTipWindow::OnOpen() {
    // Noted on opening rather than on closing, so the window counts as shown even if the game ends
    // while it is still open.
    SaveDataManager::SetBool(TodaysKey(), false);
    txtContent->SetText(Localised(kMessageText));
    txtTitle->SetText(Localised(kTitleText));
    txtCancel->SetText(Localised(kCancelText));
    txtUpdate->SetText(Localised(kUpdateText));
}

void NewVerUpdateTipWindow::OnUpdateClickCB() {
    Device::OpenUrl(Settings::Text("app.storePage"));
    Close();
}

void NewVerUpdateTipWindow::Close() { UIManager::CloseUIWindow<NewVerUpdateTipWindow>(); }

Task NewVerUpdateTipWindow::EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::EnterAnim(animComplete, callBack, objs);
    co_await EndOfFrame();
}

Task NewVerUpdateTipWindow::PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::PauserAnim(animComplete, callBack, objs);
    co_await EndOfFrame();
}

Task NewVerUpdateTipWindow::ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::ExitAnim(animComplete, callBack, objs);
    co_await EndOfFrame();
}

}  // namespace game
