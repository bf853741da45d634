#pragma once

#include "playerdata/cells/prop_data.h"

namespace game {

/// The content of the battle pass's window.
class WarMakesDialog : public Component {  // UNBUILT
public:
    static Ref<WarMakesDialog> Instance() { return nullptr; }

    void GetAward(int /*level*/, ShowItemUIType /*side*/) {}
};

}  // namespace game
