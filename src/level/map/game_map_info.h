#pragma once

#include "foundation/prelude.h"

namespace game {

/// When and where a runway's obstacles come.
class GameObstacleInfo : public Asset {  // UNBUILT
public:
    std::vector<std::string> neededObstacle;  ///< Templates in "Runway/".
};

/// The runway of a car chase.
class GameMapInfo : public Asset {  // UNBUILT
public:
    std::vector<int> neededMap;
    Shared<GameObstacleInfo> obstacleInfo;
};

}  // namespace game
