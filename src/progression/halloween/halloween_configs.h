#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// A tier of the Halloween event, for diamonds bought or for diamonds spent.
class HalloweenRechargeConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    int targetNum = 0;
    std::vector<std::string> awardsType;  ///< Item names.
    std::vector<int> awardsNum;
};

/// A prize that festival props can be traded for.
class HalloweenConvertConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    /// Whether the bag holds all that it takes.
    bool IsAffordable() const;

    std::string PrizeType;
    std::vector<std::string> needType;
    std::vector<int> needNum;
    int exchangeCount = 0;  ///< How often the trade can be made.
};

}  // namespace game
