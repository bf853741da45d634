#pragma once

#include "engine/core/enum.h"

namespace game {

/// `FashionShow` is the looping run in a trial skin.
NAMED_ENUM(LevelDifficulty, Normal, Difficult, Nightmare, FashionShow);

}  // namespace game
