/*
 * Shows short texts over the game: a tip line fed by the ShowGameTips event, a window that closes
 * itself, and a window with an explanation. The first two keep the handle of a running countdown
 * and cancel it when a new text comes, so the newest text gets its full time. The tip line only
 * toggles an object, while the windows are opened with values, the text first.
 */
#include "screens/popups/tips.h"

#include "engine/animation/animator.h"
#include "engine/widgets/text.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/my_time_manager.h"
#include "screens/lobby/lobby_texts.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr float kTopTipSeconds = 1.2f;
constexpr float kTipWindowSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(GameTopTip);
REGISTER_COMPONENT(TipsUIWindow);
REGISTER_COMPONENT(QuestionUIWindow);

void GameTopTip::Describe(Fields& fields) {
    fields("animator", animator);
    fields("txt_info", txt_info);
}

void GameTopTip::Awake() {
    HideWindow();
    EventCenter::Addlistener(MyEventType::ShowGameTips, this, &GameTopTip::Tips);
}

void GameTopTip::Tips(std::string text) {
    animator->Object()->SetActive(true);
    // Without this, a tip that comes 1.0 s after another would vanish after 0.2 s, when the first
    // countdown ends.
    hiding.Stop();
    txt_info->SetText(std::move(text));
    hiding = StartTask(HideLater());
}

Task GameTopTip::HideLater() {
    co_await Seconds(kTopTipSeconds);
    HideWindow();
}

void GameTopTip::HideWindow() { animator->Object()->SetActive(false); }

void TipsUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("txt_info", txt_info);
}

void TipsUIWindow::OnOpen(const Args& objs) {
    // A repeated opening cancels the earlier timer, which would otherwise close the window too
    // early for the new text.
    MyTimeManager::RemoveTimer(std::exchange(hiding, nullptr));
    const std::string text = objs.At(0).Text();
    // The seconds arrive as text, such as 2.5; with the message alone, 1.5 s apply.
    const float seconds = objs.Size() > 1 ? ParseFloat(objs.At(1).Text()) : kTipWindowSeconds;
    txt_info->SetText(text);
    // A timer and not a task, which would end if another window paused this one.
    hiding = MyTimeManager::AddTimeTask(seconds, {this, &TipsUIWindow::HideWindow}, true);
}

void TipsUIWindow::HideWindow() { UIManager::CloseUIWindow<TipsUIWindow>(); }

void QuestionUIWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("txt_title", txt_title);
    fields("txt_info", txt_info);
}

void QuestionUIWindow::OnOpen(const Args& objs) {
    txt_title->SetText(Localised(text::kHowItWorks));
    txt_info->SetText(objs.At(0).Text());
}

}  // namespace game
