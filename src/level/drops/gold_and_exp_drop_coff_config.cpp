/*
 * Reads a chapter's gold and experience payouts as lists of integers split at "_", so "100_200"
 * gives 100 and 200.
 */
#include "level/drops/gold_and_exp_drop_coff_config.h"

namespace game {

REGISTER_ROW(GoldAndExpDropCoffConfig);

void GoldAndExpDropCoffConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    GoldDropCoff = row.Ints(1, '_');
    ExpDropCoff = row.Ints(2, '_');
}

}  // namespace game
