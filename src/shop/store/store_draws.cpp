/*
 * Draws the stock of the black market, and provides the weighted and the uniform pick behind it.
 * `Market` makes whole attempts until one is fit for sale, and each attempt picks its goods
 * independently by the table's weights. A poor attempt is discarded rather than repaired.
 */
#include "shop/store/store_draws.h"

#include <set>

#include "foundation/collections/weight_random.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "shop/store/store_config.h"
#include "shop/store/store_dialog.h"

namespace game::StoreDraws {

namespace {

using Good = StorData::HeiShiDate;

constexpr int kLeastEquipment = 4;
constexpr int kTopPriceFactor = 5;

std::vector<int> MarketWeights() {
    std::vector<int> weights;
    // Row ids must run from 1 without a gap. The weight at index 0 belongs to row 1, which is why
    // `PickGood` adds 1 to the drawn index.
    for (int id = 1; id <= ContentManager::Instance().DicStoreDynamicConfig.Size(); ++id) {
        weights.push_back(ContentHelp::FindDicStoreDynamicConfig(id)->odds);
    }
    return weights;
}

/// Gold equipment comes at box level 3, and red at 4.
bool IsTooGood(int quality, int boxLevel) { return boxLevel <= 3 && quality > std::max(3, boxLevel + 1); }

/// Nothing if the pick spoils the whole attempt.
std::optional<Good> PickGood(const std::vector<int>& weights, int boxLevel) {
    const Shared<StoreDynamicConfig> row = ContentHelp::FindDicStoreDynamicConfig(WeightedIndex(weights) + 1);
    Good good{.name = row->name, .itemType = row->type, .count = row->num, .price = row->price};
    if (row->type == ItemType::Prop) {
        // Amount and price grow by the same factor, so the price of one piece stays the same: 10
        // for 20 diamonds becomes 30 for 60 at factor 3.
        good.count *= StoreDialog::GetHeiShiLevel();
        good.price *= StoreDialog::GetHeiShiLevel();
    } else if (row->type == ItemType::Equip) {
        // Box levels 1 and 2 allow qualities up to 3, level 3 allows 4, and from level 4 on
        // nothing is refused.
        if (IsTooGood(ParseInt(row->name), boxLevel)) return std::nullopt;
        // Quality 3 at box level 2 may give "Gun_3_2". The subclass is drawn for each pick, so one
        // row can fill several cells under different names.
        good.name = Format("{0}_{1}_{2}", Subclass(), row->name, boxLevel);
        good.price *= std::min(boxLevel, kTopPriceFactor);
    }
    return good;
}

std::vector<Good> Attempt(const std::vector<int>& weights, int boxLevel) {
    std::vector<Good> goods;
    while (Count(goods) < kMarketSize) {
        const std::optional<Good> good = PickGood(weights, boxLevel);
        // An empty list fails `IsFitForSale`, which makes `Market` try again.
        if (!good) return {};
        goods.push_back(*good);
    }
    return goods;
}

bool IsFitForSale(const std::vector<Good>& goods) {
    std::set<std::string> names;
    for (const Good& good : goods) names.insert(good.name);
    // Goods count as different by name alone, so a repeated name leaves the set too small.
    return names.size() == kMarketSize &&
           std::ranges::count(goods, ItemType::Equip, &Good::itemType) >= kLeastEquipment;
}

}  // namespace

int WeightedIndex(const std::vector<int>& weights) {
    WeightRandom<int> pick;
    for (int index = 0; index < Count(weights); ++index) pick.AddValue(index, weights.at(index));
    return pick.Random();
}

std::string Subclass() {
    constexpr std::array kSubclasses{"Garment", "Pants", "Shoe", "Gun", "Lightning", "Ring", "Watches", "Boomerang"};
    return kSubclasses.at(Random::Range(0, static_cast<int>(kSubclasses.size())));
}

std::vector<Good> Market(int boxLevel) {
    const std::vector<int> weights = MarketWeights();
    std::vector<Good> goods;
    while (!IsFitForSale(goods)) goods = Attempt(weights, boxLevel);
    return goods;
}

}  // namespace game::StoreDraws
