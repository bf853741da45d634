#pragma once

#include "foundation/singletons/base_singlton.h"
#include "services/network/retry_prompt.h"

namespace game {

/// The retry prompt as an overlay that needs no window manager. It comes from a template, whose owner calls `Init`.
class NetWorkRetryManager : public BaseSinglton<NetWorkRetryManager>, public RetryPrompt {
public:
    void Describe(Fields& fields) override { DescribePrompt(fields); }
    void Init() override;

    void Show(const Action<>& retryCallback, bool showRetrying);
    void Hide();
    void Retry();

private:
    void JoinPopUpLayer();
};

}  // namespace game
