/*
 * Fills a level's row from columns 1 to 6 of the table text, after the base class has had the row.
 */
#include "level/data/level_config.h"

#include "foundation/util/tools.h"

namespace game {

REGISTER_ROW(LevelConfig);

void LevelConfig::FormatTxtData(const RowData& rowData) {
    BaseContent::FormatTxtData(rowData);
    level = rowData.Int(1);
    PlayerPos = Tools::SplitString(rowData.Text(2));
    PlayerRot = Tools::SplitString(rowData.Text(3));
    CameraPos = Tools::SplitString(rowData.Text(4));
    CameraRot = Tools::SplitString(rowData.Text(5));
    // Paths written with backslashes in the table come out with forward slashes.
    LevelPropPath = Replace(rowData.Text(6), "\\", "/");
}

}  // namespace game
