#pragma once

#include "shop/store/stor_data.h"

/// The store's games of chance.
namespace game::StoreDraws {

inline constexpr int kMarketSize = 6;

/// An index, in proportion to the weights.
int WeightedIndex(const std::vector<int>& weights);
/// One of the eight subclasses of equipment, all equally likely.
std::string Subclass();
/// The black market's goods at that box level. The table must make such a draw possible.
std::vector<StorData::HeiShiDate> Market(int boxLevel);

}  // namespace game::StoreDraws
