#pragma once

#include "foundation/prelude.h"

namespace engine {
class Material;
}

namespace game {

/// One enemy to bring in.
class KillObject {
public:
    void Describe(Fields& fields);

    /// The fixed template, or with `isRandom` a new draw at every call.
    const std::string& BossPrefabPath() const { return isRandom ? RandomPrefabPath() : bossPrefabPath; }
    const std::string& RandomPrefabPath() const;

    std::string bossPrefabPath;
    std::vector<std::string> randomBossPrefabPaths;
    bool isRandom = false;
    Vec3 position{};
    Quat rotation;
    float waitActiveTime = 0;  ///< Seconds before it shows.
    int WaveIndex = 0;         ///< Set when it is brought in; its death is booked against that wave.

    // Notes of the level's author, which the game does not read
    int bossConfigTableId = 0;
    std::vector<Shared<Material>> material;
    float killHp = 0;
    int level = 0;
    Vec3 centrePos{};
};

/// Enemies that appear, and wake, together.
class KillWave {
public:
    void Describe(Fields& fields);

    std::string name;  ///< Unique within its group.
    std::vector<Shared<KillObject>> killObjects;
    bool isPlayCrateFX = false;  ///< They come with the appearance effect.
};

/// The waves of one kill condition.
class KillGroup {
public:
    void Describe(Fields& fields);

    std::string name;
    bool isAllCreate = false;  ///< All waves come at once.
    std::vector<Shared<KillWave>> killObjects;
};

/// A map chunk and the enemies that are fought on it.
class KillInfo : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string name;
    std::string mapChunkName;
    std::vector<Shared<KillGroup>> killGroups;
};

}  // namespace game
