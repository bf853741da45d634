#pragma once

#include "ui/windows/window_shell.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PropInfo;
class PropInfoConfig;
class PropItem_New;

/// Lets the player choose how many of a prop to use, and uses them.
class BatchUseDialog : public Component {
public:
    /// Takes the bag's `Shared<PropInfo>`.
    void Show(const Args& pars);
    void UpdateSelectionNum();
    void OnBtnClick(Ref<Button> btn);

private:
    void Awake() override;
    Ref<Button> BindButton(std::string_view path);
    void ShowName();
    void Select(int number);
    void Use();

    Ref<PropItem_New> accountsItem;
    Ref<Text> _numText;
    Ref<Text> _nameText;
    Ref<Button> _leftBtn;
    Ref<Button> _rightBtn;
    Ref<Button> _maxBtn;
    Ref<Button> _breakBtn;
    Ref<Button> _useBtn;
    Shared<PropInfo> propInfo;
    Shared<PropInfoConfig> propInfoConfig;
    int selectionNumber = 1;
};

/// The window around `BatchUseDialog`.
class BatchUseWindow : public WindowShell {
public:
    BatchUseWindow() : WindowShell(AnimStep::DirectCompletion(), AnimStep::Default()) {}

    void Describe(Fields& fields) override;
    void OnOpen() override {}
    void OnOpen(const Args& objs) override { useDialog->Show(objs); }

private:
    Ref<BatchUseDialog> useDialog;
};

}  // namespace game
