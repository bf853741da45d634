#pragma once

#include "foundation/prelude.h"
#include "ui/lists/list_data.h"

namespace game {

class EquipInfos;
class PropInfo;

/// What one cell of the bag shows. `Knapsack::SelectionEquipInfos` is this.
class SelectionEquipInfos : public list_data::UIContent {
public:
    Shared<EquipInfos> info = {};
    Shared<PropInfo> propInfo = {};
    bool isEquip = false;      ///< Equipment or a jewel, not a prop.
    bool isSelection = false;  ///< Chosen for decomposition.
    int iNum = 0;              ///< How many of this jewel the player owns.
};

}  // namespace game
