#pragma once

#include "foundation/prelude.h"

namespace game {

/// Finds places on a circle around an object that no wall hides from it.
class GetCreatePos {
public:
    GetCreatePos(Vec3 centralPos, int posNum, Ref<SceneObject> baseInfo)
        : target(baseInfo), centralPos(centralPos), posNum(posNum) {}

    /// `posNum` of them at random; throws if fewer are free.
    std::vector<Vec3> GetPos();
    /// Gathers the free places anew.
    void LookSight();
    /// Adds the place that far off in that direction, if nothing is in the way.
    void LookAround(Quat rotation, float range);

    Ref<SceneObject> target;
    Vec3 centralPos;
    int posNum;
    std::vector<Vec3> allowCreatPos;
};

}  // namespace game
