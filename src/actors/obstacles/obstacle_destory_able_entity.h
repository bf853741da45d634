#pragma once

#include "combat/entity/base_entity.h"
#include "foundation/types/effect_play_info.h"
#include "foundation/types/play_animator_type.h"

namespace game {

/// An obstacle that any hit breaks, however weak.
class ObstacleDestoryAbleEntity : public BaseEntity {
public:
    void Describe(Fields& fields) override;
    void ReceiveDamage(const DamageReceiveInfo& info) override;

    PlayAnimatorType destoryAnimation = PlayAnimatorType::Death;
    EffectPlayInfo onDestoryEffect;
    Ref<Collider> collider;

private:
    void Awake() override;
    void Vanish();
};

/// Marks an air wall.
class AirWallEntity : public Component {};

}  // namespace game
