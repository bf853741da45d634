#pragma once

#include "foundation/prelude.h"

namespace game {

/// When and where a runway's obstacles come.
class GameObstacleInfo : public Asset {
public:
    NESTED_ENUM(ObstacleType, Obstacle, AddSpeed, Nitrogen);

    /// One obstacle of the schedule: what, when and in which lane.
    struct ObstacleInfo {
        void Describe(Fields& fields);

        ObstacleType obstacleType = ObstacleType::Obstacle;
        std::string obstacleKey;  ///< One of `neededObstacle`.
        float collideDamage = 0;  ///< Not read.
        int appearTime = 0;       ///< Seconds into the schedule.
        int lane = 0;             ///< From 0, on the left.
        float scale = 1;
        Vec3 rot{};
        std::vector<std::string> buffs;  ///< `AddSpeed` gives the first.
        std::string buffToTarget;        ///< The tag that may take it, or "All".
    };

    void Describe(Fields& fields) override;

    std::vector<std::string> neededObstacle;  ///< Templates in "Runway/".
    std::vector<ObstacleInfo> obstacleInfos;  ///< In order of appearance.
};

}  // namespace game
