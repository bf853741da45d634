#pragma once

#include "ui/windows/window_shell.h"

namespace engine {
class Text;
}

namespace game {

/// Asks before diamonds are spent. Its values are {kGold, the missing gold} or {kMarketGood, its price}, the second
/// as a 64-bit integer.
class BuyGoldsUIWindow : public WindowShell {
public:
    static constexpr int kGold = 1;
    static constexpr int kMarketGood = 2;

    BuyGoldsUIWindow() : WindowShell("BuyGoldsDialog") {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    void OnOpen(const Args& objs) override;

    void OnClickBuy();

private:
    void Ask(int title, const std::string& question, std::int64_t diamonds);

    Ref<Text> txt_title;
    Ref<Text> txt_info;
    Ref<Text> txt_diamNum;
    Ref<SceneObject> goldPicture;
    Ref<SceneObject> marketPicture;

    int coinType = 0;
    std::int64_t m_getGoldsNum = 0;
    int m_useDiamNum = 0;
};

}  // namespace game
