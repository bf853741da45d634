/*
 * Reads a row of the prop table by column position, and gives the prop's name in the current
 * language.
 */
#include "playerdata/props/prop_info_config.h"

#include "foundation/localisation/language_manager.h"

namespace game {

REGISTER_ROW(PropInfoConfig);

void PropInfoConfig::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    level = row.Int(1);
    desId = row.Int(2);
    nameId = row.Int(3);
    // Any text other than "0" counts as true.
    isUse = row.Text(4) != "0";
    propID = row.Int(5);
    useLevel = row.Int(6);
    icon_path = row.Text(7);
    iPropType = row.Int(8);
}

std::string PropInfoConfig::LocalisedName() const { return Localised(nameId, LanguageTools::GetName(key, "")); }

}  // namespace game
