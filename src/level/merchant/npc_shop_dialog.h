#pragma once

#include "foundation/prelude.h"

namespace game {

/// A merchant's offer.
class NpcShopDialog : public Component {  // UNBUILT
public:
    NESTED_ENUM(Type, ArmDealer, Doctor, Diner);
};

}  // namespace game
