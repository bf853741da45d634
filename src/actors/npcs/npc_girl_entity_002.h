#pragma once

#include "combat/entity/base_entity.h"

namespace game {

/// The girl who introduces a merchant.
class NpcGirlEntity002 : public BaseEntity {};  // UNBUILT

}  // namespace game
