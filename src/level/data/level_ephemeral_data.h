#pragma once

#include "foundation/prelude.h"

namespace game {

class GameMapInfo;
class LevelDataManager;

/// A piece of runway, or its template, and the piece's number.
struct MapInfo {
    int id = 0;
    Ref<SceneObject> obj;
};

/// The state of this level alone, and the templates that were loaded for it.
class LevelEphemeralData : public SharedObject {
public:
    static constexpr float kMaxAssaultEnergy = 10000;

    void Describe(Fields& fields);

    /// Loads the map chunk, the hero unless the run has one, and a car chase's runway.
    void LoadData(const std::string& mapChunkName, Action<> callBack);
    void LoadRunway(Action<> callBack);
    void LoadRunwayObstacle(Action<> callBack);

    float AssaultEnergy() const { return assaultEnergy; }
    /// Stores it clamped, and broadcasts `AssaultChange` with it as it was given.
    void SetAssaultEnergy(float value);

    Ref<LevelDataManager> levelDataManager;
    Ref<SceneObject> levelMapFramework;
    Ref<SceneObject> levelMapChunk;
    std::vector<MapInfo> levelMapRunway;
    std::vector<Ref<SceneObject>> mapRunwayObstacle;
    Ref<SceneObject> playerObject;
    int taskProgress = 1;  ///< The present task's place in the list, from 1; 0 once the list has run out.
    int killWave = 0;      ///< The waves that the kill task has brought in.

private:
    Shared<GameMapInfo> Runway() const;

    float assaultEnergy = 0;
};

}  // namespace game
