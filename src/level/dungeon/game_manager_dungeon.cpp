// How a dungeon starts, and brings in its waves.

#include "level/control/game_manager.h"

namespace game {

// UNBUILT
void GameManager::StartFuben() {}
void GameManager::LoadFubenEnemy() {}

}  // namespace game
