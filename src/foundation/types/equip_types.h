#pragma once

#include "engine/core/enum.h"

namespace game {

/// The kinds of equipment.
NAMED_ENUM(AllEquipType, Garment = 1, Pants, Shoe, Weapon, Ornament, Watches, Jewel);

/// Where an attribute entry of an item comes from.
NAMED_ENUM(DataItemType, Default = 0, StarData = 3, RecoinData = 2, BaseData = 1, FuseData = 4, SuitData = 5);

/// The equipment subclasses; a member's name is the subclass's name.
NAMED_ENUM(EMSubClassType, Garment, Pants, Shoe, Gun, Lightning, Ring, Watches, Boomerang, Jewel);

}  // namespace game
