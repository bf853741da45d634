/*
 * Breaks an obstacle on its first hit without reading the amount of damage. The hit turns the
 * obstacle, plays its effect and starts the breaking clip, and a timed task removes the object
 * when the clip's length has passed.
 */
#include "actors/obstacles/obstacle_destory_able_entity.h"

#include "actors/animation/player_animator.h"
#include "combat/effects/effect_manager.h"
#include "engine/physics/collider.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"

namespace game {

REGISTER_COMPONENT(ObstacleDestoryAbleEntity);
REGISTER_COMPONENT(AirWallEntity);

void ObstacleDestoryAbleEntity::Describe(Fields& fields) {
    BaseEntity::Describe(fields);
    fields("destoryAnimation", destoryAnimation);
    fields("onDestoryEffect", onDestoryEffect);
    fields("collider", collider);
}

void ObstacleDestoryAbleEntity::Awake() {
    // The attributes component is in place before the base class wakes up.
    Object()->GetOrAddComponent<BaseInfo>();
    BaseEntity::Awake();
}

void ObstacleDestoryAbleEntity::ReceiveDamage(const DamageReceiveInfo& info) {
    if (info.fromEntity) {
        const Vec3 hitPoint = info.hitPosition.value_or(info.fromEntity->Object()->Position());
        // Zeroing the height keeps the obstacle upright: an offset of (3, 2, 4) gives the
        // direction (3, 0, 4).
        Object()->SetLocalRotation(LookRotation(WithY(hitPoint - Object()->Position(), 0)));
    }
    if (!onDestoryEffect.Name.empty()) EffectManager::PlayEffect(onDestoryEffect, Object());
    // The collider goes off at once, so the obstacle stops blocking while its clip still plays.
    collider->SetEnabled(false);
    animator->SetAnimator(destoryAnimation);
    const float seconds = Tools::GetLengthByName(destoryAnimation, animator->animator);
    MyTimeManager::AddTimeTask(seconds, {this, &ObstacleDestoryAbleEntity::Vanish});
}

void ObstacleDestoryAbleEntity::Vanish() {
    Object()->SetActive(false);
    Object()->Destroy();
}

}  // namespace game
