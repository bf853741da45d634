/*
 * Reads a template's short name from column 0 and its address from column 1.
 */
#include "foundation/assets/prefab_shotp.h"

namespace game {

REGISTER_ROW(PrefabShotp);

void PrefabShotp::FormatTxtData(const RowData& rowData) {
    strName = rowData.Text(0);
    strPath = rowData.Text(1);
}

}  // namespace game
