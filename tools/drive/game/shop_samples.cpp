#include "drive/game/window_samples.h"
#include "playerdata/account/user_data_manager.h"
#include "shop/chests/chest_offer.h"
#include "shop/store/stor_data.h"
#include "shop/top_ups/buy_golds_ui_window.h"

namespace game::drive {

namespace {

constexpr int kLevelsForFirstGift = 15;

Args SampleMissingGold() { return {BuyGoldsUIWindow::kGold, std::int64_t{1500}}; }

Args SampleTenChests() { return ChestOffer::Now(ChestKind::Ten).Draw(); }

/// A player who has not earned a level gift yet is taken as far as the first.
Args SampleLevelGift() {
    StorData& store = *Account().storData;
    if (store.GetGiftGrade() == 0) Account().GetLockMaxLevel().chapterDataSava->passLevel = kLevelsForFirstGift;
    if (store.OldDiamsGiftGrade() < store.GetGiftGrade()) store.SetOldDiamsGiftGrade(store.GetGiftGrade());
    return {};
}

AT_STARTUP(AddWindowSample("BuyGoldsUIWindow", SampleMissingGold));
AT_STARTUP(AddWindowSample("OpenTreasureUIWindow", SampleTenChests));
AT_STARTUP(AddWindowSample("StoreGiftUIWindow", SampleLevelGift));

}  // namespace

}  // namespace game::drive
