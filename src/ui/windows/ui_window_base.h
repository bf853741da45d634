#pragma once

#include <string>

#include "ui/windows/ui_base.h"

namespace game {

class UIWindowBase;

/// The layers, back to front. Each has a stack of its own.
NAMED_ENUM(UIType, GameUI, Fixed, Normal, TopBar, PopUp, TipsUI);

/// Hears that a step of a window's life is over.
using UICallBack = Action<Ref<UIWindowBase>, const Args&>;
/// What an animation step calls when it has finished, with the callback and the values that it was given.
using UIAnimCallBack = Action<Ref<UIWindowBase>, const UICallBack&, const Args&>;

/// Base of every window: the steps that `UIManager` takes it through. One with other animations than these derives
/// from `WindowShell`.
class UIWindowBase : public UIBase {
public:
    NESTED_ENUM(WindowStatus, Create, Open, Close, OpenAnim, CloseAnim, Pause, Hide);

    /// Offers `OnClickClose` and `OnClickNull` to the template's buttons.
    void Describe(Fields& fields) override;

    // These three broadcast `UIPanelsNew`. An opening calls one of the first two, never both.
    virtual void OnOpen();
    virtual void OnOpen(const Args& objs);
    virtual void OnClose();
    /// True if opening it while it is open only calls `OnOpen` again, in place of making a second instance.
    virtual bool ReopensInPlace() const { return false; }

    virtual void OnHide() {}
    virtual void OnShow() {}
    virtual void OnRefresh() {}
    void Refresh(const Args& args = {});

    /// Clicks, and closes the window with its exit animation.
    virtual void OnClickClose();
    /// For a tap beside the window.
    virtual void OnClickNull() { OnClickClose(); }

    // The animation steps run on the UI root, so they go on while the window is inactive. Each of these reports
    // completion at once: the first starts a pulse of `m_uiRoot` and calls `OnShow`, the second then hides the window.
    virtual Task EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs);
    virtual Task PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs);
    virtual Task ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs);

    virtual void OnCompleteEnterAnim() {}
    virtual void OnCompletePauserAnim() {}
    virtual void OnCompleteExitAnim() {}

    /// Its controls are deaf while it closes, or a second tap would close it, or buy, twice.
    void SetResponsive(bool responds);

    virtual void Show() { Object()->SetActive(true); }
    virtual void Hide() { Object()->SetActive(false); }

    std::string cameraKey;  ///< Empty for the first camera.
    UIType m_UIType = UIType::Normal;
    WindowStatus windowStatus = WindowStatus::Create;
    Ref<SceneObject> m_bgMask;
    Ref<SceneObject> m_uiRoot;

private:
    void Announce(bool shown);
    void Pulse();
};

}  // namespace game
