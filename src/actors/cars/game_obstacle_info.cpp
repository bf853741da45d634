/*
 * Ties a runway's schedule to its field names: the list of templates it needs, and a nested record
 * for each appearance, which refers to its template by key.
 */
#include "actors/cars/game_obstacle_info.h"

namespace game {

REGISTER_ASSET(GameObstacleInfo);

void GameObstacleInfo::ObstacleInfo::Describe(Fields& fields) {
    fields("obstacleType", obstacleType);
    fields("obstacleKey", obstacleKey);
    fields("collideDamage", collideDamage);
    fields("appearTime", appearTime);
    fields("lane", lane);
    fields("scale", scale);
    fields("rot", rot);
    fields("buffs", buffs);
    fields("buffToTarget", buffToTarget);
}

void GameObstacleInfo::Describe(Fields& fields) {
    fields("neededObstacle", neededObstacle);
    fields("obstacleInfos", obstacleInfos);
}

}  // namespace game
