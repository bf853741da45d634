#pragma once

#include "foundation/prelude.h"
#include "foundation/types/item_type.h"

namespace game {

/// One reward that is shown.
class AwardInfo {
public:
    ItemType itemType = ItemType::None;
    std::string itemName;
    std::string bg;
    std::string icon;
    int value = 0;
};

}  // namespace game
