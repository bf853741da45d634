#pragma once

#include "foundation/prelude.h"

namespace game {

/// The equipment screen.
class EquipDialog : public Component {  // UNBUILT
public:
    static Ref<EquipDialog> Instance() { return nullptr; }

    void UpdateBtn() {}
};

}  // namespace game
