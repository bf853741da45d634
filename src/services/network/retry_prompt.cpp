/*
 * Holds the texts, button and callback list behind both forms of the retry prompt. An owner binds
 * its button once, adds callbacks, and calls `Offer` to show the prompt. A press leads to
 * `RunRetries`, whose result tells the owner whether to close or to leave the retrying state on
 * view.
 */
#include "services/network/retry_prompt.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/util/method_extend.h"
#include "services/console/debug_player_log.h"

namespace game {

namespace {

constexpr int kRetryingText = 10073;
constexpr int kOfflineTitleText = 10074;
constexpr int kOfflineText = 10075;
constexpr int kRetryText = 10076;

}  // namespace

void RetryPrompt::DescribePrompt(Fields& fields) {
    fields("m_retryButton", m_retryButton);
    fields("m_tipsText", m_tipsText);
    fields("m_infoText", m_infoText);
    fields("m_btnText", m_btnText);
}

void RetryPrompt::BindButton(Action<> retry) { SetListener(m_retryButton, std::move(retry), kNoSound); }

void RetryPrompt::AddRetry(const Action<>& retryCallback) { AddNoRepeat(m_retryList, retryCallback); }

void RetryPrompt::Offer(SceneObject& object, bool showRetrying) {
    m_showRetrying = showRetrying;
    object.SetAsLastSibling();
    // `ShowRetrying` hides the button, so a prompt that is offered again has to bring it back.
    m_retryButton->Object()->SetActive(true);
    m_tipsText->SetText(Localised(kOfflineTitleText));
    m_infoText->SetText(Localised(kOfflineText));
    m_btnText->SetText(Localised(kRetryText));
}

bool RetryPrompt::RunRetries() {
    // A copy, since a callback that succeeds at once closes the prompt, which empties the list.
    for (const Action<>& retry : std::vector(m_retryList)) retry();
    m_retryList.clear();
    // With the debug log active the prompt never stays, whatever `Offer` was told. The flag is
    // read after the callbacks, so an `Offer` made by one of them counts here.
    if (DebugPlayerLog::IsActive() || !m_showRetrying) return false;
    ShowRetrying();
    return true;
}

void RetryPrompt::ShowRetrying() {
    m_tipsText->SetText(Localised(text::kNotice));
    m_infoText->SetText(Localised(kRetryingText));
    m_retryButton->Object()->SetActive(false);
}

}  // namespace game
