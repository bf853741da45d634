#pragma once

#include "foundation/prelude.h"

namespace game {

/// Kinds of object whose names serve as types of the scene-object pool.
NAMED_ENUM(ObjectType, Player, Boss, Pedestrian, PlayerAtkBombEffect, EntityInfo, ObjectInfo);

}  // namespace game
