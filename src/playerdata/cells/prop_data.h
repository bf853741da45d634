#pragma once

#include <string>

#include "foundation/prelude.h"
#include "foundation/types/item_type.h"

namespace game {

class EquipInfos;

/// The list that handles a tap on a cell that can be claimed.
NAMED_ENUM(ShowItemUIType, signIn, ValueFund, GrowUpFund, WarLeft, WarRight, None);

/// What a `PropItem_New` shows. Its switches are texts: "1" is on, "0" is off, and empty leaves things as they are.
struct PropData {
    ItemType itemsType = ItemType::None;
    std::string itemName = {};
    std::string NumOrLevel = {};
    Shared<EquipInfos> equipInfos = {};  ///< For equipment and jewels.
    std::string levelOrNum_txt = {};     ///< Goes before the count. "0" shows the count alone, and empty hides it.
    ShowItemUIType showItemUIType = ShowItemUIType::signIn;
    std::string fxLayer = {};
    std::string nullIcon_img = {};  ///< The picture of an empty slot, which is then all that is shown.
    std::string isUpgrade = {};
    std::string isClaim = {};
    std::string IsSelected = {};
    std::string isShowX2 = {};
    bool isCanClick = true;  ///< A tap opens the item's details.
};

}  // namespace game
