#pragma once

#include "foundation/prelude.h"
#include "foundation/types/play_animator_type.h"

namespace game {

class SkillContext;

/// Passes a boss's orders to all of its drones.
class UAVControlCenter : public Component {  // UNBUILT
public:
    void RecordWorldLocation() {}
    void TransfromToWorldLocation(int /*index*/, float /*moveSpeed*/, PlayAnimatorType /*moveType*/) {}
    void UseSkill(int /*index*/, Shared<SkillContext> /*ctx*/) {}
};

}  // namespace game
