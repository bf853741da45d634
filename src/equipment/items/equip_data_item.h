#pragma once

#include "foundation/prelude.h"

namespace game {

class EquipDataentryTxt;

/// One attribute line.
// UNBUILT
class EquipDataItem {
public:
    Shared<EquipDataentryTxt> dataentryTxt;
    float value = 0;
};

}  // namespace game
