#pragma once

#include "foundation/prelude.h"

namespace game {

/// Runs an enemy's skills.
class SkillAble : public Component {  // UNBUILT
public:
    std::vector<Ref<SceneObject>> skillFirePoints;
};

}  // namespace game
