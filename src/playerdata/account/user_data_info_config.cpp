/*
 * Reads an account level's row, with the level in column 1 and its experience in column 2.
 */
#include "playerdata/account/user_data_info_config.h"

namespace game {

REGISTER_ROW(UserDataInfoConfig);

void UserDataInfoConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    lv = row.Int(1);
    nextXp = row.Int(2);
}

}  // namespace game
