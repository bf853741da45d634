#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class GiftItem;
class ScrollViewGroup;

/// The store's gift area: the three speed-up packs, and the level-up gift with its strip of rewards.
class StoreGift : public Component {
public:
    /// An entry of the strip. Entry e shows row e of the table; entry 0 is only the strip's start.
    struct LevelUpGiftAward {
        int index = 0;
        Ref<Text> txt_level;
        Ref<Text> txt_awardNum;
        Ref<SceneObject> img_CanGet;
        Ref<SceneObject> obj_lock;
        Ref<SceneObject> obj_done;
    };

    static constexpr std::array speedUpSKUs{"gp.kv.growth.099", "gp.kv.growth.499", "gp.kv.growth.599"};
    static constexpr const char* levelUpGiftSKU = "gp.kv.levelup.600";
    static constexpr int kLevelUpBlock = 2;

    void Describe(Fields& fields) override;

    void UpdateSpeedUpGift();
    void OnClickBuySpeedUp(int index);

    void UpdateLevelUpGift();
    /// Scrolls the strip to the first reward that is not claimed.
    void Jump();
    void OnClickBuyLevelUpGift();
    void OnClickClaimLevelUpGift();

    void SetGiftHide(int index) { gifts.at(index)->SetActive(false); }
    void UpdateData() {}
    void SelectBtn(int /*index*/) {}

private:
    void Awake() override;
    void Update() override;

    void ShowSpeedUpTime();
    /// Returns whether it can be claimed.
    static bool ShowAward(const LevelUpGiftAward& entry);

    std::vector<Ref<SceneObject>> gifts;
    std::vector<Ref<Text>> txt_prices;
    Ref<Text> txt_info;
    Ref<Text> txt_speedUpTime;
    float sinceTick = 0;

    Ref<ScrollView> scrollRect_levelUp;
    Ref<SceneObject> giftAwardTrf;
    std::vector<LevelUpGiftAward> LevelUpGiftAwards;
    Ref<Image> img_filled;
    Ref<Button> btn_buy;
    Ref<Button> btn_claim;
    Ref<Text> txt_LevelUpGiftPrices;

    // For a pager of gift cells, which the page does not have.
    Ref<ScrollViewGroup> fashionScrollView;
    std::vector<Ref<SceneObject>> Toogles_Select;
    std::vector<Ref<GiftItem>> GiftItems;
    int m_cruuShowIndex = -1;
};

}  // namespace game
