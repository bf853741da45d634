/*
 * Fills the sample row from columns 0 to 9. The base class takes the id first, and columns 6 to 9
 * pass through the vector, list and map parsers.
 */
#include "foundation/tables/ak.h"

#include "foundation/tables/cell_parsers.h"

namespace game {

void AK::FormatTxtData(const RowData& rowData) {
    BaseContent::FormatTxtData(rowData);
    ModePath = rowData.Text(1);
    Atk = rowData.Int(2);
    Gunshot = rowData.Int(3);
    Describe = rowData.Text(4);
    UpgradMoney = rowData.Int(5);
    pos1 = GetTableTools::SplitStringToVector3(rowData.Text(6), ",");
    pos2 = GetTableTools::SplitStringToVector2(rowData.Text(7), ",");
    strs = GetTableTools::GetArray<std::string>(rowData.Text(8), ',');
    Dic = GetTableTools::GetDicInfos<int, std::string>(rowData.Text(9));
}

}  // namespace game
