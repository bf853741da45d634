#pragma once

#include "foundation/prelude.h"

namespace game {

/// A level's drop table.
struct LevelPropDrop {};  // UNBUILT

/// Rolls what an enemy or a broken object leaves behind.
class DropProp {  // UNBUILT
public:
    DropProp(Ref<SceneObject> /*_Object*/, const LevelPropDrop& /*_levelPropDrop*/) {}

    void GetDropProp(float /*timeFly*/) {}
};

}  // namespace game
