#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

// What the drive reads off the running game.

namespace game {
class BaseBossEntity;
}

namespace game::drive {

/// Those that can be shot at.
std::vector<Ref<BaseBossEntity>> LivingEnemies();
float EnemyHealth();

/// Back to front.
std::vector<std::string> ShowingWindowNames();
bool IsShowing(const std::string& window);

}  // namespace game::drive
