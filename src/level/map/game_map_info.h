#pragma once

#include "actors/cars/game_obstacle_info.h"

namespace game {

/// The runway of a car chase.
class GameMapInfo : public Asset {
public:
    /// One piece of the map, by its index in `neededMap`.
    struct MapInfo {
        void Describe(Fields& fields);

        int mapName = 0;  ///< One of `neededMap`.
        Vec3 rotate{};    ///< Not read.
    };

    void Describe(Fields& fields) override;

    std::vector<int> neededMap;     ///< The numbers of the pieces to load.
    std::vector<MapInfo> mapInfos;  ///< The order in which they repeat.
    Shared<GameObstacleInfo> obstacleInfo;
};

}  // namespace game
