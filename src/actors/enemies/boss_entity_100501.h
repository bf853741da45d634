#pragma once

#include "actors/enemies/base_boss_entity.h"

namespace game {

/// The boss who draws a gun for some of its skills.
class BossEntity100501 : public BaseBossEntity {  // UNBUILT
public:
    Ref<SceneObject> objGun;
};

}  // namespace game
