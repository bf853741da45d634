/*
 * Runs a window's enter, pause and exit animations in two halves. Each start method dispatches an
 * event and runs the window's own animation task on this component, handing it the matching end
 * method as completion. That end method dispatches the completion event, calls the window's hook,
 * and leaves it to `Conclude` to set the resting status and call the caller back.
 */
#include "ui/windows/ui_anim_manager.h"

#include "ui/windows/guarded_step.h"
#include "ui/windows/ui_system_event.h"

namespace game {

REGISTER_COMPONENT(UIAnimManager);

namespace {

using Status = UIWindowBase::WindowStatus;

// The status is written first, so the callback already sees it and cannot hold it back by failing.
void Conclude(Ref<UIWindowBase> ui, Status status, const UICallBack& callBack, const Args& objs) {
    ui->windowStatus = status;
    RunGuarded("", [&] { callBack(ui, objs); });
}

}  // namespace

void UIAnimManager::StartEnterAnim(Ref<UIWindowBase> ui, const UICallBack& callBack, const Args& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnStartEnterAnim);
    // Only entering shows the window; pausing and exiting animate it as it stands.
    ui->Show();
    StartTask(ui->EnterAnim(EndEnterAnim, callBack, objs));
}

void UIAnimManager::StartPauseAnim(Ref<UIWindowBase> ui, const UICallBack& callBack, const Args& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnStartPauseAnim);
    StartTask(ui->PauserAnim(EndPauserAnim, callBack, objs));
}

void UIAnimManager::StartExitAnim(Ref<UIWindowBase> ui, const UICallBack& callBack, const Args& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnStartExitAnim);
    StartTask(ui->ExitAnim(EndExitAnim, callBack, objs));
}

void UIAnimManager::EndEnterAnim(Ref<UIWindowBase> ui, const UICallBack& callBack, const Args& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnCompleteEnterAnim);
    ui->OnCompleteEnterAnim();
    Conclude(ui, Status::Open, callBack, objs);
}

void UIAnimManager::EndPauserAnim(Ref<UIWindowBase> ui, const UICallBack& callBack, const Args& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnCompletePauseAnim);
    ui->OnCompletePauserAnim();
    Conclude(ui, Status::Pause, callBack, objs);
}

void UIAnimManager::EndExitAnim(Ref<UIWindowBase> ui, const UICallBack& callBack, const Args& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnCompleteExitAnim);
    ui->OnCompleteExitAnim();
    Conclude(ui, Status::Close, callBack, objs);
}

}  // namespace game
