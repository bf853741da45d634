#pragma once

#include "ui/windows/window_shell.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

namespace game {

class GroupRecord;
class ModelRot;
class UILoopList;

/// The widgets of a `FashionDialog`, on the same object.
class FashionDialogReference : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Button>> tabs;                  ///< By `FashionType`.
    std::vector<Ref<GroupRecord>> tabGroupRecords;  ///< State 0 is the chosen look.
    Ref<UILoopList> loopList;
    Ref<RawImage> playerTexture;
};

/// The wardrobe: the fashions of one type, below a preview of the hero.
class FashionDialog : public Component {
public:
    void Describe(Fields& fields) override;

    void AfterShow();
    void AfterHide();
    void OnTabSelect(int index);
    void UpdateUI();
    void OnBtnClick(Ref<Button> btn);
    /// Closes the window, and ends the preview.
    void Hide();

private:
    void Awake() override;

    Ref<FashionDialogReference> m_reference;
    int m_currentTab = 0;
    Ref<ModelRot> modelRot;
    Ref<Button> CloseButton;
};

/// The window of the wardrobe.
class FashionWindow : public WindowShell {
public:
    FashionWindow() : WindowShell(AnimStep::Default(), AnimStep::Default()) {}

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen() override { FashionDialog->AfterShow(); }
    void OnClose() override;

    // Each plays its clip, and only then completes as any window does.
    Task EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    /// The usual pause, then a frame.
    Task PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;

private:
    Ref<game::FashionDialog> FashionDialog;
};

}  // namespace game
