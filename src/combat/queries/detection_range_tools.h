#pragma once

#include "combat/entity/entity_type.h"

namespace engine {
class Collider;
}

namespace game {

class BaseEntity;
class PlayerEntity;

/// Finds the entities inside a volume, each once. An entity counts only through a collider on its own object.
/// An empty condition or list of tags admits everyone.
class DetectionRangeTools {
public:
    using Condition = Delegate<bool(Ref<BaseEntity>)>;
    using Tags = std::vector<std::string>;
    using Entities = std::vector<Ref<BaseEntity>>;

    static inline const Tags s_bossTag{tag::kBoss};
    static inline const Tags s_PlayerTag{tag::kPlayer};

    /// A list of that one tag, good until the next call.
    static const Tags& GetTempTags(const std::string& tag);
    /// "GamePlay" and "Skilling".
    static LayerMask GetLayer();

    /// The hero, if it is in range and not dead.
    static Ref<PlayerEntity> GetInRangePlayer(Vec3 position, float range, const Condition& checkConfition = {});

    // These list the dead too.
    static Entities GetInRangeEntity(Vec3 position, float range, const Condition& checkConfition = {},
                                     const Tags& tags = {}, const Tags& ignoreTags = {});
    static Entities GetInCapsuleEntity(Vec3 position, Vec3 position1, float radius,
                                       const Condition& checkConfition = {}, const Tags& tags = {},
                                       const Tags& ignoreTags = {});
    static Entities GetInBoxEntity(Vec3 position, Vec3 halfExtents, Quat rotation, const Condition& checkConfition,
                                   const Tags& tags, const Tags& ignoreTags);
    /// On the layer "GamePlay" only. `size` is the half extents here too.
    static Entities GetInBoxEntity(Vec3 position, Vec3 size, Quat rotation, const Condition& checkConfition = {});

    /// The living entities on a fan of rays, `lineNum` to each side, that reaches `angle` to each side.
    static Entities GetSectorEntity(Vec3 position, Vec3 dirction, float angle, float range, int lineNum,
                                    const Condition& checkConfition = {});

    static void SelectBaseEntitys(Entities& baseEntitys, const std::vector<Ref<Collider>>& cols,
                                  const Condition& checkConfition, const Tags& tags, const Tags& ignoreTags);
    /// The entities on one ray, which starts a little above `position` and passes through walls.
    static Entities LookAround(Vec3 position, Vec3 forward, Quat eulerAnger, float range,
                               const Condition& checkConfition);
    /// Appends the living ones that `_baseEntity` lacks.
    static void AddEntityToList(const Entities& _bossEntity, Entities& _baseEntity);

private:
    static inline Tags tempTags;
    RESETS_STATIC_MEMBERS("DetectionRangeTools", [] { tempTags.clear(); });
};

}  // namespace game
