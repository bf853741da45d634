#pragma once

#include "foundation/prelude.h"
#include "foundation/types/token_type.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The bar of the account's counters at the top of a screen. Each follows its event, and may have a "+" button.
class PanelTitle : public Component {
public:
    /// One counter. Its button, icon and slider are optional.
    struct TitleInfo {
        void Describe(Fields& fields);

        TokenType tokenType = TokenType::Gold;
        Ref<SceneObject> self;
        Ref<Button> btn;
        Ref<Image> img_icon;
        Ref<Text> value;
        Ref<Slider> slider;
    };

    void Describe(Fields& fields) override;

    /// The first counter of that type.
    std::optional<TitleInfo> GetTitle(TokenType type) const;
    /// The icon of the first shown counter of that type, or nothing.
    Ref<SceneObject> GetCionsObj(TokenType type) const;
    /// Leads to where more of that `TokenType` can be had.
    void OnClickAddBtn(int type);

    void SetMoneyTxt(std::int64_t money, bool /*grew*/) { SetAmount(TokenType::Gold, money); }
    void SetDiamondTxt(int diamonds) { SetAmount(TokenType::Diamond, diamonds); }
    void SetGemTxt(int gems, bool /*grew*/) { SetAmount(TokenType::Gem, gems); }
    void SetYiNengText(int cultivation) { SetAmount(TokenType::YiNeng, cultivation); }
    void SetJueXingShiText(int stones) { SetAmount(TokenType::JueXingShi, stones); }
    void SetTianFuText(int energy) { SetAmount(TokenType::TianFu, energy); }
    void SetXpTxt(int /*unused*/);
    void SetMpTxt(int mp);
    /// With the account's stamina.
    void SetMpTxt();

    std::vector<TitleInfo> titleInfos;

private:
    void Start() override;
    void UpdateTxt(const TitleInfo& entry);
    /// Shows the account's value now and at every change.
    void Follow(TokenType type);
    void SetAmount(TokenType type, std::int64_t amount);
};

}  // namespace game
