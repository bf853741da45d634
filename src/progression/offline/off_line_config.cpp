/*
 * Reads a table row into typed fields, splitting the reward names at '/' and the lists of numbers
 * at '_'.
 */
#include "progression/offline/off_line_config.h"

namespace game {

REGISTER_ROW(OffLineConfig);

void OffLineConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    popupTime = row.Int(1);
    name = Split(row.Text(2), '/');
    type = row.Ints(3, '_');
    coefficient = row.Floats(4, '_');
    buyGildTime = row.Floats(5, '_');
    buyGoldPrice = row.Ints(6, '_');
}

}  // namespace game
