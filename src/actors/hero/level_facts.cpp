#include "actors/hero/level_facts.h"

#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/loading/level_manager.h"

namespace game::level_facts {

bool IsOnFoot() {
    const Ref<GameManager> game = GameManager::Instance();
    return !game || game->gameMode == GameMode::RoleMode;
}

bool IsFashionShow() { return LevelManager::Instance().IsFashionShow(); }

int Number() { return LevelManager::Instance().level; }

Shared<LevelConfig> Row() { return LevelDataManager::Instance().levelConfig->levelConfigTable; }

}  // namespace game::level_facts
