#pragma once

#include "ui/windows/window_shell.h"

namespace engine {
class Text;
}

namespace game {

/// Lists what the premium pass brings, and sells it.
class GetWarMakesDialog : public Component {
public:
    void Describe(Fields& fields) override;

    void AfterShow();

private:
    void Awake() override;

    void OnClickBuy();
    void Close();

    Ref<SceneObject> buyButton;
    Ref<Text> priceText;
};

/// The window around `GetWarMakesDialog`.
class GetWarMakesUIWindow : public WindowShell {
public:
    GetWarMakesUIWindow() : WindowShell("GetWarMakesDialog") {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    void OnOpen() override { dialog->AfterShow(); }

private:
    Ref<GetWarMakesDialog> dialog;
};

}  // namespace game
