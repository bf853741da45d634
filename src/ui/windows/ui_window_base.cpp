/*
 * Supplies what a window does unless its class overrides it. Opening and closing both end in one
 * broadcast, and each animation step passes the callback and values it was given on to
 * `animComplete`, so whoever started the step supplies what follows. None of the steps awaits
 * anything, so each runs through in one go.
 */
#include "ui/windows/ui_window_base.h"

#include "engine/animation/tween.h"
#include "engine/widgets/canvas.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_system_event.h"

namespace game {

REGISTER_COMPONENT(UIWindowBase);

void UIWindowBase::Describe(Fields& fields) {
    fields("cameraKey", cameraKey);
    fields("m_UIType", m_UIType);
    fields("m_bgMask", m_bgMask);
    fields("m_uiRoot", m_uiRoot);
    fields.Method("OnClickClose", this, &UIWindowBase::OnClickClose);
    fields.Method("OnClickNull", this, &UIWindowBase::OnClickNull);
}

void UIWindowBase::OnOpen() { Announce(true); }
void UIWindowBase::OnOpen(const Args&) { Announce(true); }
void UIWindowBase::OnClose() { Announce(false); }

void UIWindowBase::Announce(bool shown) {
    // `typeid(*this)` looks at the object itself, so a derived window announces its own class and
    // not `UIWindowBase`.
    EventCenter::Broadcast(MyEventType::UIPanelsNew, ClassName(typeid(*this)), shown);
}

void UIWindowBase::Refresh(const Args&) {
    UISystemEvent::Dispatch(this, UIEvent::OnRefresh);
    OnRefresh();
}

void UIWindowBase::SetResponsive(bool responds) { Object()->GetOrAddComponent<CanvasGroup>()->interactable = responds; }

void UIWindowBase::OnClickClose() {
    PlayClick();
    UIManager::CloseUIWindow(this);
}

Task UIWindowBase::EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    if (m_uiRoot) Pulse();
    OnShow();
    animComplete(this, callBack, objs);
    co_return;
}

void UIWindowBase::Pulse() {
    // The pulse takes 0.1 + 0.08 + 0.06 = 0.24 seconds and ends at 1, so entering again and again
    // does not change the size.
    Tweens::NewSequence(m_uiRoot)
        .Append(Tweens::Scale(m_uiRoot, 1.01f, 0.1f))
        .Append(Tweens::Scale(m_uiRoot, 0.99f, 0.08f))
        .Append(Tweens::Scale(m_uiRoot, 1.f, 0.06f).SetEase(Ease::OutCubic));
}

Task UIWindowBase::PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    // Completion is reported while the window is still active. Hiding first would show the
    // callback an inactive one.
    animComplete(this, callBack, objs);
    Hide();
    co_return;
}

Task UIWindowBase::ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    animComplete(this, callBack, objs);
    co_return;
}

}  // namespace game
