#pragma once

#include "ui/windows/window_shell.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the rewards for having paid once. Its button leads to the store until the player has, and then claims them.
class FirstTopUpDialog : public Component {
public:
    void Describe(Fields& fields) override;

    void AfterShow();

private:
    void OnClickTopUp();
    static void Claim();

    Ref<Text> buttonText;
    Ref<SceneObject> items;  ///< The parent of a cell for each reward.
    bool isClaimable = false;
};

/// The window around `FirstTopUpDialog`.
class FirstTopUpUIWindow : public WindowShell {
public:
    FirstTopUpUIWindow() : WindowShell("FirstTopUpDialog") {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    void OnOpen() override;

private:
    Ref<FirstTopUpDialog> dialog;
};

}  // namespace game
