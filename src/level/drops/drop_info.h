#pragma once

#include "foundation/prelude.h"
#include "foundation/types/drop_type.h"

namespace game {

class EquipInfos;

/// One entry of a drop table.
class DropInfo {  // UNBUILT
public:
    Shared<EquipInfos> ToEquipData() const { return nullptr; }

    DropType Name = DropType::Default;
    int Grade = 1;
    int Jurisdiction = 1;
};

}  // namespace game
