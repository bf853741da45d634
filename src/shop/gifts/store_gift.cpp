/*
 * Drives two offers of the store, the speed-up packs with their countdown and the level-up gift
 * with its strip of rewards. Awake collects the strip's entries, and UpdateLevelUpGift needs that
 * list to draw them. What is bought, claimed or still running is read from StorData at each
 * refresh, not stored here. Purchases go out through shop::Pay, while claiming sets the flags,
 * grants the diamonds and then asks StoreDialog for a refresh.
 */
#include "shop/gifts/store_gift.h"

#include "engine/animation/widget_tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "shop/funds/grow_up_fund_data.h"
#include "shop/gifts/level_gifts.h"
#include "shop/purchases/buying.h"
#include "shop/purchases/product_config.h"
#include "shop/shop_texts.h"
#include "shop/store/stor_data.h"
#include "shop/store/store_dialog.h"
#include "ui/input/scroll_view_group.h"

namespace game {

REGISTER_COMPONENT(StoreGift);

namespace {

constexpr const char* kAdvertisedGold = "<color=#FFF7B7><size=55>10000</size></color>";
constexpr float kJumpSeconds = 0.6f;

StorData& Store() { return *Account().storData; }

int RowCount() { return ContentManager::Instance().DicLevelUpGiftConfig.Size(); }
// Table rows count from 1 and the claimed flags from 0, so row 1 is flag 0.
bool IsClaimed(int row) { return Store().IsClaimlevelUpGift().at(row - 1); }
// Reaching the unlock level exactly is enough.
bool IsReached(int row) { return Account().UserLevel() >= ContentHelp::FindDicLevelUpGiftConfig(row)->unlockLevel; }

}  // namespace

void StoreGift::Describe(Fields& fields) {
    fields("gifts", gifts);
    fields("txt_prices", txt_prices);
    fields("txt_info", txt_info);
    fields("txt_speedUpTime", txt_speedUpTime);
    fields("scrollRect_levelUp", scrollRect_levelUp);
    fields("giftAwardTrf", giftAwardTrf);
    fields("img_filled", img_filled);
    fields("btn_buy", btn_buy);
    fields("btn_claim", btn_claim);
    fields("txt_LevelUpGiftPrices", txt_LevelUpGiftPrices);
    fields("fashionScrollView", fashionScrollView);
    fields("Toogles_Select", Toogles_Select);
    fields("GiftItems", GiftItems);
    fields("m_cruuShowIndex", m_cruuShowIndex);
    fields.Method("OnClickBuySpeedUp", this, &StoreGift::OnClickBuySpeedUp);
    fields.Method("OnClickBuyLevelUpGift", this, &StoreGift::OnClickBuyLevelUpGift);
    fields.Method("OnClickClaimLevelUpGift", this, &StoreGift::OnClickClaimLevelUpGift);
}

void StoreGift::Awake() {
    for (const Ref<SceneObject>& entry : giftAwardTrf->Children()) {
        // The count is taken before the entry is added, so the first child gets index 0 and the
        // second, index 1, shows row 1.
        LevelUpGiftAwards.push_back({.index = Count(LevelUpGiftAwards),
                                     .txt_level = entry->At<Text>("Text"),
                                     .txt_awardNum = entry->At<Text>("Award/txt_num"),
                                     .img_CanGet = entry->At("Award/img_CanGet"),
                                     .obj_lock = entry->At("Award/obj_lock"),
                                     .obj_done = entry->At("Award/obj_done")});
    }
}

// The speed-up

void StoreGift::UpdateSpeedUpGift() {
    for (int pack = 0; pack < Count(txt_prices); ++pack) {
        txt_prices.at(pack)->SetText(ProductConfig::PriceText(speedUpSKUs.at(pack)));
    }
    txt_info->SetText(Localised(text::kSpeedUpInfo, kAdvertisedGold));
    ShowSpeedUpTime();
}

void StoreGift::Update() {
    sinceTick += Time::Delta();
    // Frame times add up until a second has passed, so the text is not rebuilt each frame.
    // ShowSpeedUpTime resets the sum, and a call from UpdateSpeedUpGift therefore starts a new
    // second as well.
    if (sinceTick >= 1) ShowSpeedUpTime();
}

void StoreGift::ShowSpeedUpTime() {
    sinceTick = 0;
    const std::int64_t left = Store().EndTime_SpeedUp() - TimeStampTimerManager::GetTimeStamp();
    // An end time in the past gives a negative rest, which is shown as zero: an end 300 seconds
    // ago counts as 0, not -300.
    txt_speedUpTime->SetText(TimeStampTimerManager::GetCountdownString(std::max<std::int64_t>(left, 0)));
}

void StoreGift::OnClickBuySpeedUp(int index) {
    PlayClick();
    shop::Pay(speedUpSKUs.at(index));
}

// The level-up gift

void StoreGift::UpdateLevelUpGift() {
    // The last row's level stands for a full bar: level 15 with a last unlock level of 60 fills
    // 0.25. Without the casts the integer division would give 0.
    const int lastLevel = ContentHelp::FindDicLevelUpGiftConfig(RowCount())->unlockLevel;
    img_filled->SetFillAmount(static_cast<float>(Account().UserLevel()) / static_cast<float>(lastLevel));

    bool canClaim = false;
    for (const LevelUpGiftAward& entry : LevelUpGiftAwards) {
        // The |= calls ShowAward for each entry. A short-circuiting || would stop drawing entries
        // after the first that can be claimed. Entry 0 has no table row and is passed over.
        if (entry.index > 0) canClaim |= ShowAward(entry);
    }

    const bool isBought = Store().IsBuylevelUpGift();
    btn_buy->Object()->SetActive(!isBought);
    btn_claim->Object()->SetActive(isBought);
    // After the purchase the claim button stays visible, but can be pressed just while some reward
    // is waiting.
    btn_claim->SetInteractable(canClaim);
    txt_LevelUpGiftPrices->SetText(ProductConfig::PriceText(levelUpGiftSKU));
    if (isBought) Jump();
}

bool StoreGift::ShowAward(const LevelUpGiftAward& entry) {
    const Shared<GrowUpPropInfo> row = ContentHelp::FindDicLevelUpGiftConfig(entry.index);
    // Exactly one of done, claimable and locked is shown. Before the purchase both flags are
    // false, so even a reached level appears locked.
    const bool isDone = Store().IsBuylevelUpGift() && IsClaimed(entry.index);
    const bool canGet = Store().IsBuylevelUpGift() && !isDone && IsReached(entry.index);
    entry.txt_level->SetText(ToText(row->unlockLevel));
    entry.txt_awardNum->SetText(ToText(row->num));
    entry.obj_done->SetActive(isDone);
    entry.img_CanGet->SetActive(canGet);
    entry.obj_lock->SetActive(!isDone && !canGet);
    return canGet;
}

void StoreGift::Jump() {
    const std::vector<bool>& claimed = Store().IsClaimlevelUpGift();
    // The max keeps a negative index out of the position. With the first 3 of 12 rewards claimed,
    // first is 3 and the strip scrolls to 0.25.
    const int first = std::max(IndexOf(claimed, false), 0);
    const float position = static_cast<float>(first) / static_cast<float>(Count(claimed));
    Tweens::ScrollHorizontally(scrollRect_levelUp, position, kJumpSeconds).SetEase(Ease::OutCubic);
}

void StoreGift::OnClickBuyLevelUpGift() {
    PlayClick();
    shop::Pay(levelUpGiftSKU);
}

void StoreGift::OnClickClaimLevelUpGift() {
    PlayClick();
    int diamonds = 0;
    for (int row = 1; row <= RowCount(); ++row) {
        // One press takes all rewards that are reached and unclaimed. Their diamonds are summed so
        // that the player gets a single grant: rows worth 100 and 200 arrive as 300.
        if (IsClaimed(row) || !IsReached(row)) continue;
        Store().SetClaimlevelUpGift(row - 1);
        diamonds += ContentHelp::FindDicLevelUpGiftConfig(row)->num;
    }
    shop::GrantCurrency(ItemTools::ZuanShi, diamonds, ToText(DiamondFrom::LevelUpGift));
    // Comes after the flags are set, so that the refresh sees the new state.
    StoreDialog::Instance()->UpdatelevelUpGift();
}

}  // namespace game
