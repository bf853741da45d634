/*
 * Turns physics queries into lists of entities. The sphere, capsule and box searches pass their
 * colliders through EntitiesOf to SelectBaseEntitys, which filters by tag and condition and drops
 * duplicates. The sector search casts a fan of rays with LookAround and merges their results
 * through AddEntityToList, which also drops the dead. The player search stands apart and returns
 * the first match.
 */
#include "combat/queries/detection_range_tools.h"

#include "actors/hero/player_entity.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "foundation/fsm/state_type.h"
#include "foundation/util/layer_name.h"

namespace game {

namespace {

using Condition = DetectionRangeTools::Condition;
using Entities = DetectionRangeTools::Entities;
using Tags = DetectionRangeTools::Tags;

constexpr float kRayHeight = 2;
constexpr Color kDebugRayColor{1, 0, 0};
constexpr float kDebugRayTime = 1;

Entities EntitiesOf(const std::vector<Ref<Collider>>& colliders, const Condition& condition, const Tags& tags = {},
                    const Tags& ignoreTags = {}) {
    Entities found;
    DetectionRangeTools::SelectBaseEntitys(found, colliders, condition, tags, ignoreTags);
    return found;
}

}  // namespace

// Every call overwrites the one shared list. Two calls within one argument list, for tags and
// ignored tags, would therefore both refer to the same tag.
const Tags& DetectionRangeTools::GetTempTags(const std::string& tag) { return tempTags = {tag}; }

LayerMask DetectionRangeTools::GetLayer() { return LayerMask::Named({LayerName::GamePlay, LayerName::Skilling}); }

// Searches one layer, where the entity searches use the two of GetLayer. The condition is asked
// last, so it never sees a dead hero.
Ref<PlayerEntity> DetectionRangeTools::GetInRangePlayer(Vec3 position, float range, const Condition& checkConfition) {
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(position, range, LayerName::Only(LayerName::GamePlay))) {
        if (collider->Tag() != tag::kPlayer) continue;
        const auto hero = collider->GetComponent<PlayerEntity>();
        if (hero && hero->FsmStateType() != StateType::Death && (!checkConfition || checkConfition(hero))) return hero;
    }
    return nullptr;
}

Entities DetectionRangeTools::GetInRangeEntity(Vec3 position, float range, const Condition& checkConfition,
                                               const Tags& tags, const Tags& ignoreTags) {
    return EntitiesOf(Physics::OverlapSphere(position, range, GetLayer()), checkConfition, tags, ignoreTags);
}

Entities DetectionRangeTools::GetInCapsuleEntity(Vec3 position, Vec3 position1, float radius,
                                                 const Condition& checkConfition, const Tags& tags,
                                                 const Tags& ignoreTags) {
    return EntitiesOf(Physics::OverlapCapsule(position, position1, radius, GetLayer()), checkConfition, tags,
                      ignoreTags);
}

// Its condition and tag lists have no defaults, so a call without tags reaches the overload below
// and searches one layer instead of two.
Entities DetectionRangeTools::GetInBoxEntity(Vec3 position, Vec3 halfExtents, Quat rotation,
                                             const Condition& checkConfition, const Tags& tags,
                                             const Tags& ignoreTags) {
    return EntitiesOf(Physics::OverlapBox(position, halfExtents, rotation, GetLayer()), checkConfition, tags,
                      ignoreTags);
}

Entities DetectionRangeTools::GetInBoxEntity(Vec3 position, Vec3 size, Quat rotation, const Condition& checkConfition) {
    return EntitiesOf(Physics::OverlapBox(position, size, rotation, LayerName::Only(LayerName::GamePlay)),
                      checkConfition);
}

// Looks straight ahead first and then in pairs outwards. An angle of 60 with 3 lines gives yaws of
// 0, -20, 20, -40, 40, -60 and 60, so 7 rays over 120 degrees. With lineNum 0 only the middle ray
// is cast, and the division is never reached. An entity that several rays meet is listed once, at
// its first place.
Entities DetectionRangeTools::GetSectorEntity(Vec3 position, Vec3 dirction, float angle, float range, int lineNum,
                                              const Condition& checkConfition) {
    Entities found;
    const auto look = [&](float yaw) {
        AddEntityToList(LookAround(position, dirction, Euler(0, yaw, 0), range, checkConfition), found);
    };
    look(0);
    for (int line = 1; line <= lineNum; ++line) {
        const float yaw = angle / static_cast<float>(lineNum) * static_cast<float>(line);
        look(-yaw);
        look(yaw);
    }
    return found;
}

// Adds to what `baseEntitys` already holds and never lists an entity twice. Tags are read from the
// collider, and an ignored tag wins over a wanted one. An entity with several colliders that the
// condition refuses is put to it again for each, so the condition should have no side effects.
void DetectionRangeTools::SelectBaseEntitys(Entities& baseEntitys, const std::vector<Ref<Collider>>& cols,
                                            const Condition& checkConfition, const Tags& tags, const Tags& ignoreTags) {
    for (const Ref<Collider>& collider : cols) {
        if ((!tags.empty() && !Contains(tags, collider->Tag())) || Contains(ignoreTags, collider->Tag())) continue;
        const auto entity = collider->GetComponent<BaseEntity>();
        if (entity && !Contains(baseEntitys, entity) && (!checkConfition || checkConfition(entity))) {
            baseEntitys.push_back(entity);
        }
    }
}

Entities DetectionRangeTools::LookAround(Vec3 position, Vec3 forward, Quat eulerAnger, float range,
                                         const Condition& checkConfition) {
    // Normalizing makes `range` a true length whatever the length of `forward`. The start is
    // raised by 2, so the ray does not run along the height of `position`.
    const Ray ray{position + kUp * kRayHeight, Normalized(eulerAnger * forward)};
    DebugLines::Draw(ray.origin, ray.PointAt(range), kDebugRayColor, kDebugRayTime);

    std::vector<Ref<Collider>> colliders;
    // No layer mask is given here, unlike in the volume searches; what is not an entity drops out
    // in EntitiesOf.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, range)) colliders.push_back(hit.collider);
    return EntitiesOf(colliders, checkConfition);
}

void DetectionRangeTools::AddEntityToList(const Entities& _bossEntity, Entities& _baseEntity) {
    for (const Ref<BaseEntity>& entity : _bossEntity) {
        // An entity without baseInfo counts as dead.
        const bool isAlive = entity->baseInfo && entity->baseInfo->Hp() > 0;
        if (isAlive && !Contains(_baseEntity, entity)) _baseEntity.push_back(entity);
    }
}

}  // namespace game
