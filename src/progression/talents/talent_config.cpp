/*
 * Fills a talent from its table row by position, from column 1; only addValue may have a fraction.
 */
#include "progression/talents/talent_config.h"

namespace game {

REGISTER_ROW(TalentConfig);

void TalentConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    tName = row.Int(1);
    description = row.Int(2);
    initValue = row.Int(3);
    addValue = row.Float(4);
    lastID = row.Int(5);
}

}  // namespace game
