/*
 * Fills a prop's row from columns 1 to 8 of the table text, after the base class has had the row;
 * the column numbers must match the table's layout.
 */
#include "level/data/level_prop.h"

#include "foundation/util/tools.h"

namespace game {

REGISTER_ROW(LevelProp);

void LevelProp::FormatTxtData(const RowData& rowData) {
    BaseContent::FormatTxtData(rowData);
    PropPath = rowData.Text(1);
    InitPos = Tools::SplitString(rowData.Text(2));
    InitRot = Tools::SplitString(rowData.Text(3));
    Distance = rowData.Float(4);
    PropConfigIndex = rowData.Int(5);
    InfoId = rowData.Int(6);
    centrePos = Tools::SplitString(rowData.Text(7));
    level = rowData.Int(8);
}

}  // namespace game
