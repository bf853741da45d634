/*
 * Runs the store page by telling each section to refresh itself. `Awake` finds the sections by
 * their paths, `Start` subscribes to the events, and after that both a `RefreshStore` event and a
 * new showing of the page lead to `AfterShow`. The sections' own classes do the drawing, while
 * this one decides when they do it and whether the level-up gift is still shown.
 */
#include "shop/store/store_dialog.h"

#include "engine/animation/widget_tweens.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_manager.h"
#include "shop/ads/video_offers.h"
#include "shop/chests/store_box.h"
#include "shop/gifts/fashion_gift.h"
#include "shop/gifts/store_gift.h"
#include "shop/purchases/buying.h"
#include "shop/purchases/product_config.h"
#include "shop/store/dynamic_content.h"
#include "shop/store/gold_content.h"
#include "shop/store/stor_data.h"

namespace game {

REGISTER_COMPONENT(StoreDialog);

namespace {

constexpr const char* kRemoveAdsProduct = "ze.zi.dudavide.1999";
constexpr float kJumpSeconds = 0.6f;

}  // namespace

void StoreDialog::Describe(Fields& fields) {
    fields("goldContent", goldContent);
    fields("dynamicContent", dynamicContent);
    fields("fashionGift", fashionGift);
    fields("obj_NoAds", obj_NoAds);
    fields("txt_noAdsPrice", txt_noAdsPrice);
    fields.Method("OnClickBuyNoAds", this, &StoreDialog::OnClickBuyNoAds);
}

void StoreDialog::Awake() {
    // `BuyGoldsUIWindow` reaches the page through this to complete a confirmed purchase from the
    // black market.
    instance = this;
    ScrollRect = Object()->At<ScrollView>("BackGround");
    const Ref<SceneObject> sections = Object()->At("BackGround/Viewport/Content");
    box1 = sections->At<StoreBox>("BoxContent/Contents/Box1");
    box2 = sections->At<StoreBox>("BoxContent/Contents/Box2");
    box3 = sections->At<StoreBox>("BoxContent/Contents/Box3");
    storeGift = sections->At<StoreGift>("GiftContent");
    diamondPacks = sections->At<DiamondPacks>("DiamondContent/Content");
}

void StoreDialog::OnEnable() {
    // At the first showing `Start` has not run yet and will fill the page itself, so refreshing
    // here as well would do the work twice.
    if (isInit) AfterShow();
    EventCenter::Broadcast(MyEventType::EnterStore);
}

void StoreDialog::Start() {
    EventCenter::Addlistener(MyEventType::RefreshStore, this, &StoreDialog::AfterShow);
    EventCenter::Addlistener(MyEventType::UserLevel, this, &StoreDialog::UpdatelevelUpGift);
    isInit = true;
    AfterShow();
}

void StoreDialog::OnDestroy() {
    // Undoes both subscriptions of `Start`, so that no event calls a destroyed page.
    EventCenter::Removelistener(MyEventType::RefreshStore, this, &StoreDialog::AfterShow);
    EventCenter::Removelistener(MyEventType::UserLevel, this, &StoreDialog::UpdatelevelUpGift);
}

void StoreDialog::AfterShow() {
    ItemManager::Instance().SetPanelTitle(nullptr);
    UpdateBox();
    goldContent->UpdateShow();
    storeGift->UpdateSpeedUpGift();
    UpdatelevelUpGift();
    fashionGift->InitView();
    dynamicContent->InitDate();
    diamondPacks->Refresh();
    // The offer is shown only while there are ads to remove.
    obj_NoAds->SetActive(shop::HasAds());
    txt_noAdsPrice->SetText(ProductConfig::PriceText(kRemoveAdsProduct));
}

void StoreDialog::UpdateBox() {
    box1->UpdateData();
    box2->UpdateData();
    box3->TenBoxData();
}

// The parameter is there to fit the `UserLevel` event and is ignored. The store's saved record
// decides whether the block is hidden or updated.
void StoreDialog::UpdatelevelUpGift(int /*level*/) {
    if (Account().storData->IsEndlevelUpGift()) {
        storeGift->SetGiftHide(StoreGift::kLevelUpBlock);
    } else {
        storeGift->UpdateLevelUpGift();
    }
}

// Position 0 is the end of the content. The easing starts fast and slows down on arrival.
void StoreDialog::Jump() { Tweens::ScrollVertically(ScrollRect, 0, kJumpSeconds).SetEase(Ease::OutCubic); }

void StoreDialog::OnClickBuyNoAds() {
    PlayClick();
    shop::Pay(kRemoveAdsProduct);
}

}  // namespace game
