#pragma once

#include "playerdata/cells/prop_data.h"
#include "ui/windows/window_shell.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PropItem_New;

/// Grants the rewards for new account levels as it opens, and shows them.
class UserXpLevelAwardDialog : public Component {
public:
    /// Takes the number of levels gained.
    void AfterShow(const Args& pars);
    void Show(Action<> /*action*/, const Args& /*pars*/) {}
    /// Shows and grants each entry. `callBack` runs when the button closes the window.
    void StartShowContents(const std::vector<PropData>& infos, Action<> callBack);
    /// Shows the button.
    void PlayComplete();
    void OnBtnClick(Ref<Button> btn);

private:
    void Awake() override;
    Ref<PropItem_New> CreateItems() const;

    Ref<SceneObject> contentTrf;
    Ref<SceneObject> itemPre;
    Ref<Text> _xpLvTxt;
    Ref<Button> backBtn;
    std::vector<Ref<PropItem_New>> propItems;
    Action<> callBack;
};

/// Opens with the number of levels gained. It must not be a `Normal` window, whose second opening would be refused.
class UserXpLevelAwardWindow : public WindowShell {
public:
    UserXpLevelAwardWindow() : WindowShell("UserXpLevelAwardDialog") {}

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen(const Args& objs) override { dialog->AfterShow(objs); }

private:
    void AfterEnter() override { dialog->PlayComplete(); }

    Ref<UserXpLevelAwardDialog> dialog;
};

}  // namespace game
