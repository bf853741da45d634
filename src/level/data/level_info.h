#pragma once

#include "foundation/prelude.h"

namespace game {

/// The data asset of one level.
class LevelInfo : public Asset {  // UNBUILT
public:
    int bgmID = 0;
};

}  // namespace game
