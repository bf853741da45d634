#pragma once

#include "progression/events/rewards.h"

namespace game {

/// A tier of the theme event, for diamonds bought or for diamonds spent.
class RechargeConfig : public RewardRow {
public:
    void FormatTxtData(const RowData& row) override;

    int targetNum = 0;
};

/// A pack that the theme event sells.
class PackConfig : public RewardRow {
public:
    void FormatTxtData(const RowData& row) override;

    int price = 0;     ///< In diamonds.
    int buyCount = 0;  ///< How often it can be bought.
};

}  // namespace game
