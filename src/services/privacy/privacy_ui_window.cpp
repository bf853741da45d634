/*
 * Shows the consent window and lets the start-up go on once the player accepts. Opening the window
 * calls `Init` on its content, which fills in the texts and binds the two buttons. The policy
 * button opens a web page and leaves the window as it is, while the accept button saves the
 * consent, resumes `Loading` and closes the window.
 */
#include "services/privacy/privacy_ui_window.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/startup/game_init.h"
#include "foundation/util/method_extend.h"
#include "level/loading/loading.h"
#include "playerdata/save/save_data_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kTitleText = 10077;
constexpr int kBodyText = 10078;
constexpr int kPolicyText = 10079;
constexpr int kConsentText = 10080;
constexpr int kAcceptText = 10081;

}  // namespace

REGISTER_COMPONENT(PrivacyManager);
REGISTER_COMPONENT(PrivacyUIWindow);

void PrivacyManager::Describe(Fields& fields) {
    fields("m_selectBtn", m_selectBtn);
    fields("m_textBtn", m_textBtn);
    fields("m_tittle", m_tittle);
    fields("m_info", m_info);
    fields("m_textBtntext", m_textBtntext);
    fields("m_checkText", m_checkText);
    fields("m_btnText", m_btnText);
}

void PrivacyManager::Init() {
    // `Accept` takes this listener away, so `Init` has to bind it anew at each opening.
    SetListener(m_selectBtn, {this, &PrivacyManager::Accept}, kNoSound);
    // The click is a row of the sound table, which is normally loaded only after the consent.
    const int click = GameInit::IsLoadConfigComplete() ? sound::kClick : kNoSound;
    SetListener(
        m_textBtn, [] { Device::OpenUrl(Settings::Text("app.privacyPage")); }, click);
    m_tittle->SetText(Localised(kTitleText));
    m_info->SetText(Localised(kBodyText));
    m_textBtntext->SetText(Localised(kPolicyText));
    m_btnText->SetText(Localised(kAcceptText));
    m_checkText->SetText(Localised(kConsentText));
}

// The order matters: the listener goes first, the consent is set next, and only then does the
// start-up continue, so whatever `OnAfterPrivacy` starts finds the flag already set.
void PrivacyManager::Accept() {
    // A second press must not run the start-up again.
    RemoveListener(m_selectBtn);
    SaveDataManager::SetBool(kConsentKey, true);
    // In a scene without a `Loading` there is no start-up to resume, and the consent is just
    // saved.
    if (const Ref<Loading> loading = Scenes::FindComponent<Loading>()) loading->OnAfterPrivacy();
    UIManager::CloseUIWindow<PrivacyUIWindow>();
}

void PrivacyUIWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("PrivacyManager", PrivacyManager);
}

// The content is a component of its own, so its reference must be filled through `Describe` before
// the window opens.
void PrivacyUIWindow::OnOpen() { PrivacyManager->Init(); }

Task PrivacyUIWindow::EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::EnterAnim(animComplete, callBack, objs);
    co_await EndOfFrame();
}

Task PrivacyUIWindow::PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::PauserAnim(animComplete, callBack, objs);
    co_await EndOfFrame();
}

Task PrivacyUIWindow::ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::ExitAnim(animComplete, callBack, objs);
    co_await EndOfFrame();
}

}  // namespace game
