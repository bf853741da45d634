/*
 * Works out the store's tiers and prices from the player's progress, read anew at each call.
 */
#include "playerdata/account/user_data_manager.h"
#include "shop/battle_pass/war_makes_data.h"
#include "shop/store/store_dialog.h"
#include "shop/store/store_progress.h"

namespace game {

namespace {

constexpr int kMostKeys = 5;
constexpr int kChestsPaidOfTen = 8;
constexpr float kPassDiscount = 0.8f;

}  // namespace

int StoreDialog::GetBoxLevel(int propType) {
    // This is only a lower bound: at box level 2, type 1 gives 3, type 2 gives 4 and other types
    // give 2.
    const int least = propType == 1 ? 3 : propType == 2 ? 4 : 1;
    return std::max(StoreProgress::OfPlayer().BoxLevel(), least);
}

int StoreDialog::GetHeiShiLevel() { return StoreProgress::OfPlayer().MarketFactor(); }

int StoreDialog::GetNeedNum(int level) { return std::min(level, kMostKeys); }

int StoreDialog::GetTenBoxPrice(bool ifIsAdditional) {
    // At box level 3 this is 3 * 50 * 8 = 1200 diamonds, or 960 with the discount.
    const int price = GetNeedNum(GetBoxLevel(0)) * BoxPrice_2 * kChestsPaidOfTen;
    const bool isDiscounted = ifIsAdditional || Account().makesData->IsAdditional();
    return isDiscounted ? static_cast<int>(static_cast<float>(price) * kPassDiscount) : price;
}

}  // namespace game
