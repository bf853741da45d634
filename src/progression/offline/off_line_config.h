#pragma once

#include <string>
#include <vector>

#include "foundation/tables/base_content.h"

namespace game {

/// What time away from the game is worth. Only the row `kRow` is read.
class OffLineConfig : public BaseContent {
public:
    static constexpr int kRow = 1;

    void FormatTxtData(const RowData& row) override;

    int popupTime = 0;              ///< The least number of seconds away that is rewarded.
    std::vector<std::string> name;  ///< The rewards.
    std::vector<int> type;          ///< The `ItemType` of each.
    /// Minutes for an average level's gold; cultivation, and then anything else, per minute and passed level.
    std::vector<float> coefficient;
    std::vector<float> buyGildTime;  ///< The hours' worth of gold in each of the store's piles.
    std::vector<int> buyGoldPrice;   ///< Their prices in diamonds.
};

}  // namespace game
