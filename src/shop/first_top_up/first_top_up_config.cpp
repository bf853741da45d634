/*
 * Reads a first top-up reward from its table row, with columns 1 to 3 following the base's part.
 */
#include "shop/first_top_up/first_top_up_config.h"

namespace game {

REGISTER_ROW(FirstTopUpConfig);

void FirstTopUpConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    awardType = static_cast<ItemType>(row.Int(1));
    type = row.Text(2);
    num = row.Int(3);
}

}  // namespace game
