#pragma once

#include "ui/windows/window_shell.h"

namespace engine {
class Text;
}

namespace game {

/// Exchanges diamonds for stamina, a few times a day.
class BuyPowerUIWindow : public WindowShell {
public:
    BuyPowerUIWindow() : WindowShell("BuyPowerDialog") {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    void OnOpen() override { SetBuyCount(); }

    void OnClickBuy();

private:
    void SetBuyCount();

    Ref<Text> txt_count;
};

}  // namespace game
