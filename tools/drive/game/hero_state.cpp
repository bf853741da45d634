/*
 * Adds the hero's health and his x and z to the state answer. Without a game manager or a player
 * entity the "hero" key is left out, so a reader must allow for that.
 */
#include "actors/hero/player_entity.h"
#include "drive/commands.h"
#include "level/control/game_manager.h"

namespace game::drive {

namespace {

void ReportHero(Json& answer) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->playerEntity) return;

    BaseInfo& info = *game->playerEntity->baseInfo;
    const Vec3 position = game->playerEntity->Object()->Position();
    answer["hero"] = Json::Object({{"hp", info.Hp()}, {"maxHp", info.MaxHp()}, {"x", position.x}, {"z", position.z}});
}

AT_STARTUP(AddToState(ReportHero));

}  // namespace

}  // namespace game::drive
