#pragma once

#include "engine/core/enum.h"

namespace game {

/// The weapons that an actor can hold.
NAMED_ENUM(WeaponType, Default, AK, Bat, Handgun, Knife, Shotgun, Spanner, Boomerang, Lightning);

/// What a ranged weapon fires.
NAMED_ENUM(BulletType, Ordinary, Lightning, Boomerang);

/// Who works a weapon.
NAMED_ENUM(ControlMode, User, AI);

}  // namespace game
