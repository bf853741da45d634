#pragma once

#include "foundation/prelude.h"
#include "foundation/types/play_animator_type.h"

namespace game {

class SkillContext;
class UAVEntity;

/// Passes a boss's orders to all of its drones, which die and come back with it.
class UAVControlCenter : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fixes the formations where their markers are now.
    void RecordWorldLocation();
    void TransfromToWorldLocation(int index, float moveSpeed, PlayAnimatorType moveType);
    /// Each drone casts its own skill of that index, with the caster's attack and at the caster's target.
    void UseSkill(int index, Shared<SkillContext> ctx);
    /// Ends their flights and turns.
    void StopAll();

    std::vector<Ref<UAVEntity>> uavEntitys;

private:
    void Awake() override;
    void ListenForDeath();
    void OnBossInit();
    void OnBossDeath();
};

}  // namespace game
