#pragma once

#include "ui/windows/ui_window_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PropItem_New;

/// The timed offer of the level gift that the player's progress has earned. Buying it closes the window.
class StoreGiftUIWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override;

    using UIWindowBase::OnOpen;
    void OnOpen() override;

    void OnClickBuy();

private:
    void Update() override;

    Ref<Text> _nameText;  ///< The amount of diamonds.
    Ref<Text> _valueText;
    Ref<Text> _timeText;
    int grade = 1;
};

/// A level gift as a cell ("UI/Store/GiftItem"), by index from 0. No screen lists these at present.
class GiftItem : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(int index);
    void OnClick();

private:
    Ref<Text> _nameText;
    Ref<Text> _tipsText;
    Ref<Text> _valueText;
    Ref<Button> _getBtn;
    std::vector<Ref<PropItem_New>> PropItems;
    int m_index = 0;
};

}  // namespace game
