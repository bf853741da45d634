#pragma once

#include "foundation/prelude.h"

namespace game {

/// A waypoint, and those that it leads to.
struct WayFindingInfo {
    void Describe(Fields& fields) {
        fields("index", index);
        fields("pos", pos);
        fields("nextIndex", nextIndex);
    }

    int index = 0;
    Vec3 pos{};
    std::vector<int> nextIndex;
};

/// A graph of waypoints.
struct WayFinding {
    void Describe(Fields& fields) { fields("wayFindingInfos", wayFindingInfos); }

    std::vector<WayFindingInfo> wayFindingInfos;
};

}  // namespace game
