#include "drive/commands.h"
#include "level/control/game_manager.h"

namespace game::drive {

namespace {

/// How many are alive and awake.
void ReportEnemies(Json& answer) {
    const Ref<GameManager> game = GameManager::Instance();
    answer["enemies"] = game ? Count(game->allBossList) : 0;
}

AT_STARTUP(AddToState(ReportEnemies));

}  // namespace

}  // namespace game::drive
