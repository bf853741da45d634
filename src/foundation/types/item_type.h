#pragma once

#include "engine/core/enum.h"

namespace game {

/// The kinds of reward (`ItemTools::ItemType`).
NAMED_ENUM(ItemType, None, Prop, Equip, Fashion, Jewel);

}  // namespace game
