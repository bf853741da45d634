#pragma once

#include "foundation/prelude.h"

namespace game {

class EquipInfos;
class PropInfo;

/// One entry of the bag (`Knapsack::SelectionEquipInfos`).
class SelectionEquipInfos {  // UNBUILT
public:
    Shared<EquipInfos> info;
    Shared<PropInfo> propInfo;
};

}  // namespace game
