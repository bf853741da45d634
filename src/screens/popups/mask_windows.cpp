/*
 * Runs two covers that close themselves. MaskWindow goes from OnOpen through a fade to CloseSoon,
 * which waits a moment before closing, 1.5 seconds in all. MaskUIWindow just adds up frame times
 * until its limit.
 */
#include "screens/popups/mask_windows.h"

#include "engine/animation/widget_tweens.h"
#include "engine/widgets/image.h"
#include "foundation/time/my_time_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kLingerSeconds = 0.5f;
constexpr float kLongestCover = 6;

}  // namespace

REGISTER_COMPONENT(MaskWindow);
REGISTER_COMPONENT(MaskUIWindow);

void MaskWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("m_maskImage", m_maskImage);
}

void MaskWindow::OnOpen(const Args& objs) {
    const float from = objs.Get<float>(0);
    const float to = objs.Get<float>(1);
    // The window can be reopened while it is still open. A leftover tween would go on changing the
    // colour, and a leftover timer would close the new fade too early.
    m_tween.Kill();
    MyTimeManager::RemoveTimer(std::exchange(m_timer, nullptr));

    m_maskImage->SetColor(kBlack.WithAlpha(from));
    m_tween = Tweens::Colorize(m_maskImage, kBlack.WithAlpha(to), kFadeSeconds);
    m_tween.OnComplete({this, &MaskWindow::CloseSoon});
}

void MaskWindow::CloseSoon() {
    m_tween = {};
    const Action<> close(this, [this] {
        // The timer has fired, so its handle is dropped before the window closes.
        m_timer = nullptr;
        UIManager::CloseUIWindow<MaskWindow>();
    });
    m_timer = MyTimeManager::AddTimeTask(kLingerSeconds, close);
}

void MaskUIWindow::Update() {
    time += Time::Delta();
    if (time < kLongestCover) return;
    UIManager::CloseUIWindow<MaskUIWindow>();
    time = 0;
}

}  // namespace game
