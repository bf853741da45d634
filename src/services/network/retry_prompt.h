#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The "no network" prompt that the window and the overlay share: either offered with its button, or retrying.
class RetryPrompt {
public:
    void ShowRetrying();

protected:
    void DescribePrompt(Fields& fields);
    /// Makes `retry` the button's only action, without a click sound.
    void BindButton(Action<> retry);
    void AddRetry(const Action<>& retryCallback);
    /// Brings `object` to the front, with the button.
    void Offer(SceneObject& object, bool showRetrying);
    /// Runs and forgets the callbacks. Returns whether the prompt stays, in its retrying state.
    bool RunRetries();

    std::vector<Action<>> m_retryList;

private:
    Ref<Button> m_retryButton;
    Ref<Text> m_tipsText;
    Ref<Text> m_infoText;
    Ref<Text> m_btnText;
    bool m_showRetrying = false;
};

}  // namespace game
