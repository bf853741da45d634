#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

/// Holds the buff assets by name.
class BuffManager : public BaseSinglton<BuffManager> {  // UNBUILT
public:
    static void LoadBuffInfo() {}
};

}  // namespace game
