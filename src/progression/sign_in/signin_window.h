#pragma once

#include "progression/sign_in/signin_dialog.h"
#include "ui/windows/window_shell.h"

namespace game {

/// The window of the daily sign-in and the two funds. It keeps its tab from one opening to the next.
class SigninWindow : public WindowShell {
public:
    SigninWindow() : WindowShell("SigninDialog") {}

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen() override;
    void OnClose() override { signinDialog->AfterHide(); }

    // The dialog listens to its buy buttons itself.
    void OnClickBuyChaoZhi() {}
    void OnClickBuyChengZhang() {}

private:
    void AfterEnter() override { signinDialog->PlayComplete(); }

    Ref<SigninDialog> signinDialog;
};

}  // namespace game
