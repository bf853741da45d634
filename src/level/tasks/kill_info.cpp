/*
 * Registers the kill asset, names its fields from the asset down to the single enemy, and draws an
 * enemy's random template.
 */
#include "level/tasks/kill_info.h"

#include "engine/render/material.h"

namespace game {

REGISTER_ASSET(KillInfo);

// WaveIndex is left out, because it is written when the wave is brought in.
void KillObject::Describe(Fields& fields) {
    fields("bossPrefabPath", bossPrefabPath);
    fields("randomBossPrefabPaths", randomBossPrefabPaths);
    fields("isRandom", isRandom);
    fields("position", position);
    fields("rotation", rotation);
    fields("waitActiveTime", waitActiveTime);
    fields("bossConfigTableId", bossConfigTableId);
    fields("material", material);
    fields("killHp", killHp);
    fields("level", level);
    fields("centrePos", centrePos);
}

const std::string& KillObject::RandomPrefabPath() const {
    // Relies on Range leaving out its upper bound: with three paths the index runs from 0 to 2. An
    // empty list makes at() throw.
    return randomBossPrefabPaths.at(Random::Range(0, Count(randomBossPrefabPaths)));
}

void KillWave::Describe(Fields& fields) {
    fields("name", name);
    fields("killObjects", killObjects);
    fields("isPlayCrateFX", isPlayCrateFX);
}

void KillGroup::Describe(Fields& fields) {
    fields("name", name);
    fields("isAllCreate", isAllCreate);
    fields("killObjects", killObjects);
}

void KillInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("mapChunkName", mapChunkName);
    fields("killGroups", killGroups);
}

}  // namespace game
