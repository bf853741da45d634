#pragma once

#include "ui/windows/ui_window_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The content of the consent window. There is no way to refuse: the start-up waits until the player accepts.
class PrivacyManager : public Component {
public:
    /// The saved flag that says that the player has accepted.
    static constexpr const char* kConsentKey = "Privacy";

    void Describe(Fields& fields) override;
    void Init();

private:
    void Accept();

    Ref<Button> m_selectBtn;
    Ref<Button> m_textBtn;  ///< Opens the policy in the browser.
    Ref<Text> m_tittle;
    Ref<Text> m_info;
    Ref<Text> m_textBtntext;
    Ref<Text> m_checkText;
    Ref<Text> m_btnText;
};

/// Asks a new player to consent to the privacy policy.
class PrivacyUIWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen() override;
    // Each step is the usual one, and ends a frame later.
    Task EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;

private:
    Ref<game::PrivacyManager> PrivacyManager;
};

}  // namespace game
