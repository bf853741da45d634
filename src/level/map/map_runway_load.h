#pragma once

#include <map>

#include "level/data/level_ephemeral_data.h"
#include "level/map/game_map_info.h"

namespace game {

class ObstacleEnitity;
class PlayerEntity;

/// The endless road of a car chase. It keeps pieces round the hero, brings in the scheduled obstacles, and now and then
/// moves everything back to keep the coordinates small. It has to wake after the `GameManager`.
class MapRunwayLoad : public Component {
public:
    static constexpr int kSegmentLength = 125;

    static float LaneX(int lane);

    void Describe(Fields& fields) override;

    int chunklength = 0;  ///< Not read.
    int forwardChunkNum = 6;
    int backChunkNum = 1;
    std::vector<MapInfo> mapInfos;                 ///< The pieces in use.
    std::vector<Ref<ObstacleEnitity>> obsObjects;  ///< The oldest first.

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    int SegmentOf(float z) const;
    void VerifyPieces();
    MapInfo TakePiece(int segment);
    void RecycleObstacles(float heroZ);
    void ShiftOrigin();
    void OnSecond(int time);
    void Spawn(const GameObstacleInfo::ObstacleInfo& entry);

    Shared<GameMapInfo> mapInfo;
    std::vector<MapInfo> NoInstantiationMap;     ///< The templates of the pieces.
    std::map<int, std::vector<MapInfo>> dicMap;  ///< Parked pieces, by their number.
    std::vector<GameObstacleInfo::ObstacleInfo> obstacleInfos;
    std::vector<Ref<SceneObject>> NoInstantiationObs;  ///< The templates of the obstacles.
    float maxUpdateTime = 0;                           ///< Seconds of one pass of the schedule, once one is over.
    int loop = 0;                                      ///< Passes completed.
    int obsIndex = 0;
    Ref<SceneObject> parent;
    Vec3 playerInitPos{};
    Ref<PlayerEntity> playerEntity;
    int index = 0;  ///< The hero's segment.
};

}  // namespace game
