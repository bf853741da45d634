/*
 * Loads the projectile list of each enemy and merges the lists into one.
 */
#include "actors/enemies/level_boss_deps.h"

namespace game {

REGISTER_ASSET(LevelBossDeps);

void LevelBossDeps::BossDeps::Describe(Fields& fields) {
    fields("address", address);
    fields("flyingAddress", flyingAddress);
}

std::vector<std::string> LevelBossDeps::GetAllFlyingAddress() const {
    std::vector<std::string> all;
    for (const BossDeps& enemy : allBossDpes) {
        for (const std::string& projectile : enemy.flyingAddress) {
            // Enemies may share projectiles: lists of A, B and B, C give A, B, C.
            if (!Contains(all, projectile)) all.push_back(projectile);
        }
    }
    return all;
}

}  // namespace game
