/*
 * Checks twice a second, while something waits, whether the screen is free, and then opens the
 * oldest entry.
 */
#include "ui/windows/popup_ui_queue.h"

#include "ui/windows/guarded_step.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {
constexpr float kCheckInterval = 0.5f;
}

void PopupUIQueue::AddQueue(const std::string& name, std::optional<Args> param) {
    if (!dicPopupUI.insert(name).second) return Log::Error("PopupUIQueue:: 为什么添加2次同样弹窗 " + name);
    vecPopupInfos.push_back({name, std::move(param)});
}

void PopupUIQueue::Update() {
    if (vecPopupInfos.empty()) return;
    fDelay += Time::Delta();
    if (fDelay < kCheckInterval) return;
    fDelay = 0;
    if (UIManager::IsHasUIShowing()) return;

    // A copy, since the name is still needed after the entry is popped.
    const PopupInfo first = vecPopupInfos.front();
    RunGuarded("", [&] {
        UIManager::OpenUIWindow(first.strUIName, nullptr, first.param.has_value(), first.param.value_or(Args()));
    });
    // Reached even if opening threw a standard exception, so a failing window cannot block those
    // behind it.
    vecPopupInfos.pop_front();
    dicPopupUI.erase(first.strUIName);
}

}  // namespace game
