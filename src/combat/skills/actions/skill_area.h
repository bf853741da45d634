#pragma once

#include "combat/damage/damage_info.h"
#include "combat/queries/detection_range_tools.h"

namespace game {

class SkillContext;

/// A sphere, sector or box that lies in the caster's own space.
struct SkillArea {
    NESTED_ENUM(RangeType, Sphere, Sector, Box);

    /// About how many degrees a sector has between two of its rays.
    static constexpr float kDegreesPerRay = 22;

    void Describe(Fields& fields);

    /// The entities inside it that are `wanted`. A sector opens along `direction` with `rays` rays to each side, but no
    /// fewer than three.
    DetectionRangeTools::Entities Find(const SceneObject& caster, Vec3 direction, int rays,
                                       const DetectionRangeTools::Condition& wanted) const;
    DetectionRangeTools::Entities FindPlayers(const SceneObject& caster, Vec3 direction) const;

    Vec3 Center;
    RangeType Type = RangeType::Sphere;
    float Range = 0;  ///< The radius of a sphere or sector.
    float Angle = 0;  ///< How far a sector reaches to each side.
    Vec3 DirctionOffset;
    Vec3 BoxSize{1};  ///< Half extents.
};

/// An area, and the blow that those inside it take.
struct SkillAreaHit : SkillArea {
    void Describe(Fields& fields);

    void Strike(const SkillContext& ctx, const DetectionRangeTools::Entities& victims) const;

    float AtkP = 1;  ///< Times the caster's attack.
    std::vector<std::string> withBuffName;
    game::DamageType DamageType = game::DamageType::Unknow;
    DamageFromType fromType = DamageFromType::UnKnow;
};

}  // namespace game
