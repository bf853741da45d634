/*
 * Fills a device row from its first three cells: rank, processor, then phone.
 */
#include "foundation/tables/cpu_rank.h"

namespace game {

REGISTER_ROW(CpuRank);

void CpuRank::FormatTxtData(const RowData& rowData) {
    BaseContent::FormatTxtData(rowData);
    rank = rowData.Int(0);
    processor = rowData.Text(1);
    phone = rowData.Text(2);
}

}  // namespace game
