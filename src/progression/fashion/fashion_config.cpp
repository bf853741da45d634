/*
 * Reads one fashion from a table row by column position and builds its bonus lines on request.
 * Reordering the table's columns means changing the indices here too.
 */
#include "progression/fashion/fashion_config.h"

#include <array>

#include "equipment/model/equip_tools.h"

namespace game {

namespace {

WeaponType WeaponOfCode(int code) {
    switch (code) {
        case 0: return WeaponType::Handgun;
        case 1: return WeaponType::AK;
        case 2: return WeaponType::Boomerang;
        // An unlisted code falls back to Default and does not fail the load.
        default: return WeaponType::Default;
    }
}

}  // namespace

REGISTER_ROW(FashionConfig);

void FashionConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    nameKey = row.Int(1);
    type = static_cast<FashionType>(row.Int(2));
    iconName = row.Text(3);
    modePath = row.Text(4);
    prop1ID = row.Int(5);
    prop1Val = row.Float(6);
    prop2ID = row.Int(7);
    prop2Val = row.Float(8);
    prop3ID = row.Int(9);
    prop3Val = row.Float(10);
    prop4ID = row.Int(11);
    prop4Val = row.Float(12);
    sort = row.Int(13);
    weaponType = WeaponOfCode(row.Int(14));
    Info = row.Int(15);
    source = row.Int(16);
    price = row.Int(17);
}

Shared<EquipDataItem> FashionConfig::Bonus(int index) const {
    // The index runs from 0 to 3; `at` throws beyond that. Both parts must be positive: id 12 with
    // value 0 gives null, and so does id 0 with value 30.
    const int id = std::array{prop1ID, prop2ID, prop3ID, prop4ID}.at(index);
    const float value = std::array{prop1Val, prop2Val, prop3Val, prop4Val}.at(index);
    return id > 0 && value > 0 ? EquipTools::GetEquipDataItem(id, DataItemType::Default, value) : nullptr;
}

}  // namespace game
