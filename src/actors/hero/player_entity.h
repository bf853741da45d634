#pragma once

#include "combat/entity/base_entity.h"

namespace game {

/// The hero.
class PlayerEntity : public BaseEntity {};  // UNBUILT

}  // namespace game
