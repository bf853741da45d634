#pragma once

#include "ui/windows/ui_window_base.h"

namespace engine {
class Text;
}

namespace game {

class PropInfo;
class PropItem_New;

/// Confirms an awakening, to which potions may be added. It opens over the realm's window, with the price in stones.
class AwakenUIWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override;
    using UIWindowBase::OnOpen;
    void OnOpen(const Args& obj) override;

    // One potion more, one fewer, and as many as help
    void OnClickRight();
    void OnClickLeft();
    void OnClickMax();

    void OnClickAwaken();

private:
    void SetSelectionNumber(int potions);

    Ref<PropItem_New> items_new;
    Ref<Text> txt_num;
    Ref<Text> txt_price;
    Ref<Text> txt_JiLv;  ///< The chance.
    int m_selectionNumber = 0;
    Shared<PropInfo> m_yaoji4;  ///< The potions in the bag, if there are any.
};

}  // namespace game
