#pragma once

#include "services/network/retry_prompt.h"
#include "ui/windows/ui_window_base.h"

namespace game {

/// Says that the network cannot be reached, and offers to try again.
class NetWorkRetryUIWindow : public UIWindowBase, public RetryPrompt {
public:
    void Describe(Fields& fields) override;

    /// The button only closes the window.
    void OnOpen() override;
    /// Takes the callback that tries again, and whether the window then stays until the caller closes it.
    void OnOpen(const Args& objs) override;
    void OnClose() override;
    /// Each failed attempt opens it again, which must bring the button back.
    bool ReopensInPlace() const override { return true; }

    void Retry();

    // Each step is the usual one, and ends a frame later.
    Task EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;

private:
    void Awake() override;
};

}  // namespace game
