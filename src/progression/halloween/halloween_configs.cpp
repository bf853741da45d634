/*
 * Reads the event's tiers and exchanges from table rows, and checks an exchange's price against
 * the player's props.
 */
#include "progression/halloween/halloween_configs.h"

#include "playerdata/account/user_data_manager.h"

namespace game {

REGISTER_ROW(HalloweenRechargeConfig);
REGISTER_ROW(HalloweenConvertConfig);

void HalloweenRechargeConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    targetNum = row.Int(1);
    awardsType = row.Texts(2, '/');
    awardsNum = row.Ints(3, '/');
}

void HalloweenConvertConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    PrizeType = row.Text(1);
    // Read side by side with needNum: "A/B" and "3/5" ask for 3 of A and 5 of B.
    needType = row.Texts(2, '/');
    needNum = row.Ints(3, '/');
    exchangeCount = row.Int(4);
}

bool HalloweenConvertConfig::IsAffordable() const {
    for (int i = 0; i < Count(needType); ++i) {
        const Shared<PropInfo> held = Props().GetInfo(needType.at(i));
        // A prop with no entry counts as not held. An empty price is affordable.
        if (!held || held->Number < needNum.at(i)) return false;
    }
    return true;
}

}  // namespace game
