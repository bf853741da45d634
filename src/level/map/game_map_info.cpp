/*
 * Registers the runway's asset type and binds its fields, and those of its nested entries, to
 * their names.
 */
#include "level/map/game_map_info.h"

namespace game {

REGISTER_ASSET(GameMapInfo);

void GameMapInfo::MapInfo::Describe(Fields& fields) {
    fields("mapName", mapName);
    fields("rotate", rotate);
}

void GameMapInfo::Describe(Fields& fields) {
    fields("neededMap", neededMap);
    fields("mapInfos", mapInfos);
    fields("obstacleInfo", obstacleInfo);
}

}  // namespace game
