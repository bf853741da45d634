#pragma once

#include "level/drops/drop_info.h"

namespace game {

class PropPickup;

/// Rolls what an enemy or a broken object leaves behind.
class DropProp {
public:
    DropProp(Ref<SceneObject> _Object, LevelPropDrop _levelPropDrop);

    /// Rolls once, and scatters the results round the owner. With a `timeFly` above 0 they fly to the hero after that
    /// many seconds; otherwise they wait for the sweep.
    void GetDropProp(float timeFly);
    /// Rolls once, and gives what would be scattered.
    DropList RollDrops();
    /// Spawns the pickup number `index` of `count`.
    static Ref<PropPickup> GetObject(const Shared<DropInfo>& _info, Ref<SceneObject> propOwner, int index, int count);

    Ref<SceneObject> _Object;
    LevelPropDrop levelPropDrop;
    DropList Infos;  ///< The results of the latest roll.

private:
    void Roll();
};

}  // namespace game
