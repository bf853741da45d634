/*
 * Drives the shared retry prompt as a managed window. Opening it with arguments adds a callback,
 * the button runs the collected ones, and closing forgets them.
 */
#include "services/network/net_work_retry_ui_window.h"

#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(NetWorkRetryUIWindow);

void NetWorkRetryUIWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    DescribePrompt(fields);
}

void NetWorkRetryUIWindow::Awake() { BindButton({this, &NetWorkRetryUIWindow::Retry}); }

void NetWorkRetryUIWindow::OnOpen() { Offer(*Object(), false); }

void NetWorkRetryUIWindow::OnOpen(const Args& objs) {
    // The arguments go by position: 0 is the callback, 1 is whether to stay and show the retrying
    // state.
    AddRetry(objs.Get<Action<>>(0));
    Offer(*Object(), objs.Get<bool>(1));
}

void NetWorkRetryUIWindow::OnClose() {
    UIWindowBase::OnClose();
    // Otherwise the next opening would still run the callbacks of this one.
    m_retryList.clear();
}

void NetWorkRetryUIWindow::Retry() {
    // False means that nothing is left to wait for. On true the window stays open without its
    // button.
    if (!RunRetries()) UIManager::CloseUIWindow<NetWorkRetryUIWindow>();
}

Task NetWorkRetryUIWindow::EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::EnterAnim(animComplete, callBack, objs);
    co_await EndOfFrame();
}

Task NetWorkRetryUIWindow::PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::PauserAnim(animComplete, callBack, objs);
    co_await EndOfFrame();
}

Task NetWorkRetryUIWindow::ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::ExitAnim(animComplete, callBack, objs);
    co_await EndOfFrame();
}

}  // namespace game
