#pragma once

#include "ui/windows/ui_window_base.h"

namespace engine {
class Button;
}

namespace game {

/// Offers the three languages. A choice rebuilds the lobby, even if it is the language in use.
class SettingLanguageDialog : public Component {
public:
    void OnBtnClick(Ref<Button> button);

private:
    void Awake() override;
    Ref<Button> Bind(const std::string& name);

    Ref<Button> backBtn;
    Ref<Button> simplifiedCh;
    Ref<Button> traditionalCh;
    Ref<Button> english;
};

/// The window of the language choice.
class SettingLanguageUIWindow : public UIWindowBase {
public:
    using UIWindowBase::OnOpen;
    void OnOpen() override {}
};

}  // namespace game
