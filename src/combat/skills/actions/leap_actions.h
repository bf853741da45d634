#pragma once

#include "combat/projectiles/flying_path_object.h"
#include "combat/skills/actions/skill_action_base.h"
#include "foundation/update/interpolation_update_action.h"

namespace game {

/// Carries the caster to the aimed point, straight or in an arc, through whatever is in the way.
class SkillAction_DisplacementInterpolation : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    Interpolation interpolationType = Interpolation::Line;
    SpeedType speedType = SpeedType::TimeLength;
    float speed = 0;                   ///< Seconds or units a second, by `speedType`.
    Vec3 slerpCenterOffset{0, -1, 0};  ///< The further down, the flatter the arc.
    Vec3 targetPosOffset;              ///< Added to the end; +z is onward.

protected:
    /// Where a leap towards `goal` ends.
    Vec3 Landing(const SkillContext& ctx, Vec3 goal) const;
    void Leap(const Shared<SkillContext>& ctx, Vec3 end) const;
};

/// A hop of two units straight ahead. It can play the entry's effect where it lands.
class SkillAction_ShortJump : public SkillAction_DisplacementInterpolation {
public:
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;
};

}  // namespace game
