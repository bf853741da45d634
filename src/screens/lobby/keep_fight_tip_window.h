#pragma once

#include "ui/windows/ui_window_base.h"

namespace engine {
class Text;
}

namespace game {

/// Offers to continue an interrupted run, or else to settle its loot.
class KeepFightTipWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override;

    using UIWindowBase::OnOpen;
    void OnOpen() override;
    void OnKeepClickCB();
    void OnDiscardClickCB();

    /// From the choice to continue until the level's loader has taken the saved run over.
    static inline bool bIsKeep = false;
    RESETS_STATIC_MEMBERS("KeepFightTipWindow", [] { bIsKeep = false; });

private:
    Ref<Text> textTitle;
    Ref<Text> textDesc;
    Ref<Text> textDiscard;
    Ref<Text> textKeep;
};

}  // namespace game
