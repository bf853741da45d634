#pragma once

#include "foundation/prelude.h"

namespace game {

/// Makes pickups.
class PropManager {  // UNBUILT
public:
    static void Load(const Action<>& complete) { complete(); }
};

}  // namespace game
