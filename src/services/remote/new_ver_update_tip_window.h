#pragma once

#include "ui/windows/ui_window_base.h"

namespace engine {
class Text;
}

namespace game {

/// Invites the player to get the newer version that has been published.
class NewVerUpdateTipWindow : public UIWindowBase {
public:
    /// Whether it has not been shown yet on the device's present date.
    static bool IsDueToday();

    void Describe(Fields& fields) override;
    void OnOpen() override;
    void OnUpdateClickCB();

    // Each step is the usual one, and ends a frame later.
    Task EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;

private:
    void Close();

    Ref<Text> txtContent;
    Ref<Text> txtTitle;
    Ref<Text> txtCancel;
    Ref<Text> txtUpdate;
};

}  // namespace game
