#pragma once

#include "foundation/types/fashion_types.h"
#include "ui/windows/ui_window_base.h"

namespace engine {
class Text;
}

namespace game {

/// Offers a body fashion, given as an `EMFashion`, for this run. The level stands still meanwhile.
class FashionTryOnWindow : public UIWindowBase {
public:
    /// The saved flag of a player who has accepted an offer.
    static constexpr const char* kHasTriedKey = "IsShowFashionTryOn";

    void Describe(Fields& fields) override;
    using UIWindowBase::OnOpen;
    void OnOpen(const Args& objs) override;
    // Each step waits a frame after the usual one; leaving then lets the level go on.
    Task EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    /// Also lets the level go on when the window is shut without its exit animation, as a scene change does.
    void OnClose() override;

    /// Accepts. No video is shown.
    void OnADClickCB();
    void OnClickClose() override;

private:
    Ref<SceneObject> objSiShen;
    Ref<SceneObject> objXiXueGui;
    Ref<SceneObject> objAD;
    Ref<Text> txtAD;
    Ref<SceneObject> objCloseBT;
    EMFashion tryOn = EMFashion::none;
};

}  // namespace game
