#pragma once

#include "shop/top_ups/diamond_packs.h"

namespace engine {
class ScrollView;
}

namespace game {

class DynamicContent;
class FashionGift;
class GoldContent;
class StoreBox;
class StoreGift;

/// The lobby's store page. It rebuilds its sections whenever it is shown, and after every purchase.
class StoreDialog : public Component {
public:
    using DiaInfo = DiamondPacks::DiaInfo;

    static constexpr int BoxPrice_1 = 50;  ///< Diamonds for an ordinary chest.
    static constexpr int BoxPrice_2 = 50;  ///< Diamonds for each key that an advanced chest needs.
    static constexpr int ChestVideoCount = 10;

    // The rules that follow the player's progress (store_prices.cpp)
    /// The tier of a chest's equipment. The bag's chests, `propType` 1 and 2, are at least 3 and 4.
    static int GetBoxLevel(int propType);
    /// The factor on the black market's props.
    static int GetHeiShiLevel();
    /// The keys for an advanced chest of that level.
    static int GetNeedNum(int level);
    /// With the battle pass's discount if the player has it, or else if asked for.
    static int GetTenBoxPrice(bool ifIsAdditional);

    /// Nothing until the page has been shown in this lobby.
    static Ref<StoreDialog> Instance() { return instance; }

    void Describe(Fields& fields) override;

    void AfterShow();
    void UpdateBox();
    void UpdatelevelUpGift(int level = 0);
    /// Scrolls to the end, where the diamonds are.
    void Jump();
    void OnClickBuyNoAds();

    Ref<DynamicContent> dynamicContent;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    static inline Ref<StoreDialog> instance;

    Ref<StoreBox> box1;  ///< Ordinary.
    Ref<StoreBox> box2;  ///< Advanced.
    Ref<StoreBox> box3;  ///< Ten advanced ones.
    Ref<GoldContent> goldContent;
    Ref<StoreGift> storeGift;
    Ref<FashionGift> fashionGift;
    Ref<DiamondPacks> diamondPacks;
    Ref<ScrollView> ScrollRect;
    Ref<SceneObject> obj_NoAds;
    Ref<Text> txt_noAdsPrice;
    bool isInit = false;
};

}  // namespace game
