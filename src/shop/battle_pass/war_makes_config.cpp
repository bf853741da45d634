/*
 * Reads battle pass rows from the table. TopLevel counts the rows, so it equals the highest level
 * as long as the ids run from 1 without gaps.
 */
#include "shop/battle_pass/war_makes_config.h"

#include "foundation/tables/content_manager.h"

namespace game {

REGISTER_ROW(WarMakesConfig);

int WarMakesConfig::TopLevel() { return ContentManager::Instance().DicWarMakesConfig.Size(); }

void WarMakesConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    type1 = row.Text(1);
    num1 = row.Int(2);
    type2 = row.Text(3);
    num2 = row.Int(4);
    upgrade = row.Int(5);
    // The kinds are joined by underscores, the free reward's first and the premium one's second;
    // readers take them by index 0 and 1.
    for (const int kind : row.Ints(6, '_')) itemType.push_back(static_cast<ItemType>(kind));
}

}  // namespace game
