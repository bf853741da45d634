#pragma once

#include "combat/skills/areas/sustained_damage_range.h"

namespace game {

class EffectLineController;
class UpdateAction;

/// A beam: a damage area between two points, which also places the line and the two ends of its effect.
class SustainedDamageRangeCapule : public SustainedDamageRangeBase {
public:
    /// Whose space a preset point lies in: that of the caster's fire point, or of this object.
    NESTED_ENUM(PerSetReative, Owner, Self);

    void Describe(Fields& fields) override;

    void StartBehaviour(Ref<BaseEntity> owner, Shared<SkillContext> ctx) override;
    void StopBehaviour() override;

    bool alwayUpdate = false;             ///< It is placed anew at every tick while the cast lasts.
    bool usePresetStartPosition = false;  ///< Otherwise it starts at the fire point.
    PerSetReative startPerSetReative = PerSetReative::Owner;
    Vec3 persetStartPosition;
    bool usePresetEndPosition = false;  ///< Otherwise it ends at the aimed point, plus `endPositionOffset`.
    PerSetReative endPerSetReative = PerSetReative::Owner;
    Vec3 persetEndPosition;
    Vec3 startPosition;
    Vec3 endPosition;
    float radius = 0;
    Ref<EffectLineController> lineController;
    Ref<SceneObject> startPositionFX;
    Ref<SceneObject> endPositionFX;
    int SkillFirePointIndex = -1;
    Vec3 endPositionOffset;

protected:
    void CheckHit() override;

private:
    void Place(const SkillContext& ctx);
    Ref<SceneObject> Reference(PerSetReative kind, const SkillContext& ctx) const;
    void Show(bool shown) const;

    Shared<UpdateAction> following;
};

}  // namespace game
