#pragma once

#include "engine/core/enum.h"

namespace game {

/// What a fashion skin is worn on.
NAMED_ENUM(FashionType, Body, Gun, Boomerang, Light);

/// The body fashions by id: vampire, man in a suit, cowboy, clown, death god.
NAMED_ENUM(EMFashion, none = -1, 吸血鬼 = 1001, 西装男 = 1002, 牛仔 = 1003, 小丑 = 1004, 死神 = 1005);

}  // namespace game
