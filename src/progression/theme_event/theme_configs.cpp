/*
 * Reads the tiers and packs from table rows by column position, so a moved column must be moved
 * here too.
 */
#include "progression/theme_event/theme_configs.h"

namespace game {

REGISTER_ROW(RechargeConfig);
REGISTER_ROW(PackConfig);

void RechargeConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    targetNum = row.Int(1);
    awardsName = row.Texts(2, '/');
    awardsType = row.Ints(3, '_');
    awardsNum = row.Ints(4, '/');
}

void PackConfig::FormatTxtData(const RowData& row) {
    // Packs have no target, so their awards start one column earlier, and their amounts are split
    // at '_' instead of '/'.
    BaseContent::FormatTxtData(row);
    awardsName = row.Texts(1, '/');
    awardsType = row.Ints(2, '_');
    awardsNum = row.Ints(3, '_');
    price = row.Int(4);
    buyCount = row.Int(5);
}

}  // namespace game
