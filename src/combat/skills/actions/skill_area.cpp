/*
 * Finds the entities in an area placed relative to the caster, and deals a blow to a list of them.
 * The query and the blow are separate: `Find` or `FindPlayers` returns the entities, and the
 * caller hands those it wants hurt to `Strike`. Nothing is remembered between the two.
 */
#include "combat/skills/actions/skill_area.h"

#include "combat/damage/damage_manager.h"
#include "combat/entity/base_entity.h"
#include "combat/skills/skill_context.h"

namespace game {

namespace {

constexpr int kLeastRays = 3;

bool IsPlayer(Ref<BaseEntity> entity) { return entity->Object()->Tag() == tag::kPlayer; }

}  // namespace

void SkillArea::Describe(Fields& fields) {
    fields("Center", Center);
    fields("Type", Type);
    fields("Range", Range);
    fields("Angle", Angle);
    fields("DirctionOffset", DirctionOffset);
    fields("BoxSize", BoxSize);
}

DetectionRangeTools::Entities SkillArea::Find(const SceneObject& caster, Vec3 direction, int rays,
                                              const DetectionRangeTools::Condition& wanted) const {
    const Vec3 center = caster.TransformPoint(Center);
    switch (Type) {
        case RangeType::Sphere: return DetectionRangeTools::GetInRangeEntity(center, Range, wanted);
        case RangeType::Sector:
            // Only a sector uses `direction` and `rays`. A box turns with the caster instead.
            return DetectionRangeTools::GetSectorEntity(center, direction, Angle, Range, std::max(kLeastRays, rays),
                                                        wanted);
        case RangeType::Box: return DetectionRangeTools::GetInBoxEntity(center, BoxSize, caster.Rotation(), wanted);
    }
    return {};
}

DetectionRangeTools::Entities SkillArea::FindPlayers(const SceneObject& caster, Vec3 direction) const {
    // An angle of 90 gives 4 rays, as 90 / 22 is 4.09. An angle of 45 gives 2, which `Find` raises
    // to 3.
    return Find(caster, direction, TruncateToInt(Angle / kDegreesPerRay), IsPlayer);
}

void SkillAreaHit::Describe(Fields& fields) {
    // `Describe` is not virtual here, so without this call the area's own fields would be left
    // out.
    SkillArea::Describe(fields);
    fields("AtkP", AtkP);
    fields("withBuffName", withBuffName);
    fields("DamageType", DamageType);
    fields("fromType", fromType);
}

void SkillAreaHit::Strike(const SkillContext& ctx, const DetectionRangeTools::Entities& victims) const {
    // Nobody is filtered out here, so the choice of victims rests with the query.
    for (const Ref<BaseEntity>& victim : victims) {
        DamageManager::TransmitDamage(ctx.self, victim,
                                      {.damage = ctx.Attack(AtkP),
                                       .type = DamageType,
                                       .fromType = fromType,
                                       .hitPosition = Center,
                                       .withBuffNames = withBuffName});
    }
}

}  // namespace game
