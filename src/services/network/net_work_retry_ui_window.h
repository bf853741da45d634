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

private:
    void Awake() override;
};

}  // namespace game
