#pragma once

#include "combat/entity/base_entity.h"
#include "foundation/types/play_animator_type.h"

namespace game {

class LineInterpolationMoveAble;
class SkillAble;

/// A drone below a boss's object. It has skills of its own, but flies and casts only on the boss's orders.
class UAVEntity : public BaseEntity {
public:
    void Describe(Fields& fields) override;

    void RecordWorldLocation();
    // These take the index of a recorded marker.
    void MoveToWorldLocation(int index);
    void RotationToWorldLocation(int index);
    void UseSkill(int index, Ref<BaseEntity> target);
    void StopMoveAndRota();
    /// Its casts too.
    void StopAll();

    using BaseEntity::OnDeath;
    void OnDeath();
    /// Puts it back in the air, where it was made.
    void Revive();
    void SetTimeScale(float scale) override;

    Ref<LineInterpolationMoveAble> lineInterpolationMoveAble;
    std::vector<Ref<SceneObject>> worldLocations;  ///< Its marker in each formation.
    PlayAnimatorType moveAnimation = PlayAnimatorType::Stand;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SkillAble> m_skillAble;
    std::vector<Vec3> m_worldLocationsPosition;
    std::vector<Quat> m_worldLocationsRotation;  ///< Relative to the boss.
    Vec3 homePosition{};
    Quat homeRotation;
};

}  // namespace game
