#pragma once

#include "equipment/items/equip_data_item.h"
#include "foundation/types/equip_types.h"

namespace game::EquipTools {

// UNBUILT
inline Shared<EquipDataItem> GetEquipDataItem(int /*id*/, DataItemType /*itemType*/, float /*value*/) {
    return nullptr;
}

}  // namespace game::EquipTools
