#pragma once

#include <string>

#include "foundation/prelude.h"
#include "foundation/types/item_type.h"

namespace game {

/// A granted reward that waits to be shown.
class ItemBaseInfo {
public:
    /// How a cell shows an item: its type, the "x" before the count, and its scale.
    struct Setting {
        ItemType itemType = ItemType::None;
        bool isShowX = true;  ///< An "x" goes before the count.
        float scale = 1;
    };

    /// With `isSet` it looks its pictures up.
    ItemBaseInfo(std::string type, int value, Setting setting, bool isSet);
    virtual ~ItemBaseInfo() = default;

    std::string type;  ///< The reward's name; for equipment, `ItemTools::EquipToType`.
    std::string _bg;
    std::string _icon;
    int value;
    Setting setting;
};

/// A waiting piece of equipment or jewel, which also has a tier.
class EquipItemInfo : public ItemBaseInfo {
public:
    EquipItemInfo(std::string type, int value, Setting setting);

    std::string _juBgString;
    int _juLevel = 0;
};

}  // namespace game
