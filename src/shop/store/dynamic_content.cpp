/*
 * Shows the market's goods, sells them for diamonds and draws new ones. The goods and the start of
 * the free-refresh wait are kept in the account's `StorData`, while the panel holds its widgets,
 * the refresh flags and the good last tapped. A purchase takes two steps: `OnClickBuy` notes the
 * good and opens the confirmation, then `GetAward` charges and grants. A refresh is tried for
 * free, then for a video, then for diamonds, and each way ends in `Redraw`.
 */
#include "shop/store/dynamic_content.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/ads/video_offers.h"
#include "shop/daily_allowance.h"
#include "shop/shop_texts.h"
#include "shop/store/stor_data.h"
#include "shop/store/store_dialog.h"
#include "shop/top_ups/buy_golds_ui_window.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(DynamicContent);

namespace {

constexpr DailyAllowance kVideos{"VideoCount_HeiShi", DynamicContent::videoCount};
constexpr int kFreeRefreshSeconds = 6 * kSecondsPerHour;
constexpr float kDoubleTapSeconds = 0.1f;

StorData& Store() { return *Account().storData; }

// Five hours after the start this gives 3600. After seven hours the sum would be -3600, which is
// raised to 0, so 0 means that the free refresh is ready.
std::int64_t SecondsToFreeRefresh() {
    return std::max<std::int64_t>(
        0, Store().StartTime_HeiShi() + kFreeRefreshSeconds - TimeStampTimerManager::GetTimeStamp());
}

}  // namespace

void DynamicContent::Describe(Fields& fields) {
    fields("propItems", propItems);
    fields("img_SoldOut", img_SoldOut);
    fields("txt_price", txt_price);
    fields("timeText", timeText);
    fields("img_adsIcon", img_adsIcon);
    fields("txt_update", txt_update);
    fields("info1", info1);
    fields("info2", info2);
    fields.Method("OnClickBuy", this, &DynamicContent::OnClickBuy);
    fields.Method("OnClickUpdate", this, &DynamicContent::OnClickUpdate);
}

// Showing

void DynamicContent::InitDate() {
    // The key holds the box level of the last draw. The check comes before `ShowItems`, so that
    // the cells show the new goods at once.
    if (SaveDataManager::GetInt(StorData::kMarketLevelKey) < StoreDialog::GetBoxLevel(0)) Store().RandomStore();
    ShowRefreshButton();
    ShowItems();
}

void DynamicContent::ShowRefreshButton() {
    // `OnClickUpdate` acts on these two flags, so a tap does what the button last showed. When
    // both are true, free wins and the video icon stays hidden.
    isFree = SecondsToFreeRefresh() == 0;
    isVideo = shop::OffersVideo(kVideos);
    info1->SetActive(isFree || isVideo);
    info2->SetActive(!isFree && !isVideo);
    img_adsIcon->SetActive(!isFree);
    txt_update->SetText(isFree ? Localised(text::kFreeRefresh) : Localised(text::kRefresh) + " " + kVideos.Fraction());
}

void DynamicContent::ShowItems() {
    for (int id = 0; id < Count(propItems); ++id) {
        // Cells, goods, prices and sold-out marks share one index. Each list must be at least as
        // long as `propItems`, or `at` throws.
        const StorData::HeiShiDate& good = Store().HeiShiItemsDate().at(id);
        ItemTools::SetAwardItemValue(propItems.at(id), good.itemType, good.name, good.count);
        txt_price.at(id)->SetText(ToText(good.price));
        ShowSoldOut(id);
    }
}

void DynamicContent::ShowSoldOut(int id) {
    const bool isBought = Store().HeiShiItemsDate().at(id).isBuy;
    img_SoldOut.at(id)->SetActive(isBought);
    // The button sits on the cell's parent. Turning it off keeps a sold good from being tapped
    // again.
    propItems.at(id)->Object()->Parent()->GetComponent<Button>()->SetEnabled(!isBought);
}

void DynamicContent::Update() {
    const std::int64_t left = SecondsToFreeRefresh();
    timeText->SetText(TimeStampTimerManager::GetCountdownString(left));
    // Testing `isFree` makes the button change once, when the wait ends, and not on every update
    // after that.
    if (left == 0 && !isFree) ShowRefreshButton();
}

// Buying

void DynamicContent::OnClickBuy(int id) {
    PlayClick();
    // `exchange` sets the flag and returns its old value: the first tap passes, and further ones
    // are dropped until the task below clears it.
    if (std::exchange(onClick, true)) return;
    MyTimeManager::AddTimeTask(kDoubleTapSeconds, {this, [this] { onClick = false; }});

    m_getID = id;
    const std::int64_t cost = Store().HeiShiItemsDate().at(id).price;
    // This only compares. Nothing is charged until `GetAward`.
    if (Account().UserDiamond() >= cost) {
        UIManager::OpenUIWindow<BuyGoldsUIWindow>({BuyGoldsUIWindow::kMarketGood, cost});
    } else {
        StoreDialog::Instance()->Jump();
        EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(text::kMarketNeedsDiamonds));
    }
}

void DynamicContent::GetAward() {
    const StorData::HeiShiDate good = Store().HeiShiItemsDate().at(m_getID);
    // The charge comes first: if it is refused, the good stays unsold and nothing is granted.
    if (!Account().UseDiamond(good.price, UseDiamondTo::StoreHeiShi, true)) return;
    Store().SetHeiShiIsBuy(m_getID);
    ShowSoldOut(m_getID);
    ItemTools::AddAward(good.itemType, good.name, good.count, "LiBao", true);
    ItemTools::ShowPendingAwards();
}

// Refreshing

void DynamicContent::OnClickUpdate() {
    PlayClick();
    if (isFree) {
        // The wait must restart before `Redraw`, which works out the button from it. The other way
        // round, the button would still offer a free refresh.
        Store().SetStartTime_HeiShi(TimeStampTimerManager::GetTimeStamp());
        Redraw();
    } else if (isVideo) {
        const Action<> watched(this, [this] {
            // Counted before the redraw, so that the fraction is up to date and the last video of
            // the day turns the button into the one for diamonds.
            kVideos.Use();
            Redraw();
        });
        SDKManager::ADMgr->PlayForReward(ADLocation::UpdateStore, watched);
    } else if (Account().UseDiamond(price, UseDiamondTo::StoreHeiShi, true)) {
        Redraw();
    }
}

void DynamicContent::Redraw() {
    Store().RandomStore();
    InitDate();
}

}  // namespace game
