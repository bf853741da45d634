/*
 * Shows the diamond packs and handles clicks on them. `Awake` collects the widgets of each child,
 * `Refresh` fills them from the tables, and `Update` keeps the countdown of the first pack
 * running. A click leads to a payment or, for the first pack while there are ads, to a video. The
 * time of the last video is in the store's saved record, so all lists of packs share one wait.
 */
#include "shop/top_ups/diamond_packs.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/date_time_tools.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/ads/video_offers.h"
#include "shop/purchases/buying.h"
#include "shop/purchases/product_config.h"
#include "shop/shop_texts.h"
#include "shop/store/stor_data.h"
#include "shop/store/store_config.h"

namespace game {

REGISTER_COMPONENT(DiamondPacks);

namespace {

Shared<ProductConfig> ProductOf(int slot) {
    // Slot 0 is store row 2001, and the `productId` of that row leads to the product.
    return ContentHelp::FindDicProductConfig(StoreConfig::DiamondPack(slot)->productId);
}

bool IsForVideo(int slot) { return slot == 0 && shop::HasAds(); }

}  // namespace

void DiamondPacks::Awake() {
    for (const Ref<SceneObject>& pack : Object()->Children()) {
        // The count before the insertion is the child's position, so the order of the children
        // must match the order of the table's rows.
        const int id = Count(diaInfos);
        const Ref<SceneObject> video = pack->Find("video");
        diaInfos.push_back({.id = id,
                            .moneyText = pack->At<Text>("moneyText"),
                            .num = pack->At<Text>("num"),
                            .first = pack->At<Text>("first/Text"),
                            .btn = pack->GetComponent<Button>(),
                            .obj_video = video,
                            .timetxt = video ? video->At<Text>("timeText") : nullptr});
        // The handler keeps the id and not a reference to the entry, which would be left dangling
        // when the vector grows.
        diaInfos.back().btn->onClick += {this, [this, id] { OnClickBtn(id); }};
    }
}

void DiamondPacks::Refresh() {
    for (const DiaInfo& pack : diaInfos) {
        const Shared<ProductConfig> product = ProductOf(pack.id);
        pack.num->SetText(ToText(product->num));
        if (pack.obj_video) pack.obj_video->SetActive(IsForVideo(pack.id));
        pack.moneyText->Object()->SetActive(!IsForVideo(pack.id));
        pack.moneyText->SetText(ProductConfig::PriceText(product->key));
        pack.first->Object()->Parent()->SetActive(product->additional != 0);
        pack.first->SetText(Localised(text::kDiamondBonus, product->additional));
    }
    // Shows the right countdown at once instead of one frame later.
    Update();
}

void DiamondPacks::Update() {
    if (!shop::HasAds()) return;
    diaInfos.at(0).timetxt->SetText(isFree() ? Localised(text::kFreeByVideo)
                                             : TimeStampTimerManager::GetCountdownString(SecondsToVideo()));
}

void DiamondPacks::OnClickBtn(int id) {
    PlayClick();
    if (!IsForVideo(id)) {
        shop::Pay(ProductOf(id)->key);
    } else if (isFree()) {
        // While the wait lasts, a click on this pack gets no further than the click sound.
        SDKManager::ADMgr->PlayForReward(ADLocation::BuyDiams, &DiamondPacks::GrantVideoPack);
    }
}

std::int64_t DiamondPacks::SecondsToVideo() {
    // A video at 1,000,000 makes the next one due at 1,010,800, so at 1,003,600 there are 7,200
    // seconds left. A start time of 0 lies so far back that the first video is free at once.
    const std::int64_t due = Account().storData->StartTime_BuyDiams() + buyDiamsVidoeTime * kSecondsPerHour;
    return due - TimeStampTimerManager::GetTimeStamp();
}

void DiamondPacks::GrantVideoPack() {
    // The wait is counted from the reward, not from the click.
    Account().storData->SetStartTime_BuyDiams(TimeStampTimerManager::GetTimeStamp());
    shop::GrantCurrency(ItemTools::ZuanShi, ProductOf(0)->num, ToText(DiamondFrom::Store_1));
}

}  // namespace game
