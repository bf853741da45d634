/*
 * Reads one table row into a realm step. Cells are taken by position, so the indexes must follow
 * the table's column order.
 */
#include "progression/abilities/bizarrerie_ability_config.h"

namespace game {

REGISTER_ROW(BizarrerieAbilityConfig);

void BizarrerieAbilityConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    nameID = row.Int(1);
    levelShowId = row.Int(2);
    upgradeNeed = row.Int(3);
    atk = row.Int(4);
    def = row.Int(5);
    hp = row.Int(6);
    consume1 = row.Int(7);
    consume2 = row.Int(8);
    odd = row.Int(9);
}

}  // namespace game
