#pragma once

#include "engine/core/enum.h"

namespace game {

/// The counters of the lobby's currency bar.
NAMED_ENUM(TokenType, Gold, Diamond, Gem, Power, XpSlider, YiNeng, JueXingShi, TianFu);

}  // namespace game
