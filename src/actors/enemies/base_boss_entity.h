#pragma once

#include "combat/entity/base_entity.h"

namespace game {

/// Base of enemies and bosses.
class BaseBossEntity : public BaseEntity {};  // UNBUILT

}  // namespace game
