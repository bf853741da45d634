#pragma once

#include "ui/windows/ui_window_base.h"

namespace engine {
class Text;
}

namespace game {

/// Sets every talent back to level 0 for diamonds, and refunds the energy.
class TalentResetUIWindow : public UIWindowBase {
public:
    static constexpr int price = 100;

    void Describe(Fields& fields) override;
    using UIWindowBase::OnOpen;
    void OnOpen() override;
    void OnClickBuy();

private:
    Ref<Text> txt_tianfuCount;
    int m_cliamNum = 0;  ///< The refund.
};

}  // namespace game
