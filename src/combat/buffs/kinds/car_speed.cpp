/*
 * Gives a car extra speed, either when the buff is added or when its carrier is hit. Both kinds
 * look the car up from the entity and share one boost step, which works out the amount from the
 * current speed and notes it in the handle's temp data. The kind that boosts on being added reads
 * that note on removal.
 */
#include "combat/buffs/kinds/car_speed.h"

#include "actors/cars/base_car_boss_entity.h"
#include "actors/cars/car_data_processing.h"
#include "actors/hero/player_entity.h"

namespace game {

REGISTER_ASSET(BuffInfo_CarSpeedChange);
REGISTER_ASSET(BuffInfo_CarSpeedOndamageChange);

namespace {

/// The car of a car boss or of the driving hero, if the entity is of the wanted sort.
Ref<CarDataProcessing> CarOf(Ref<BaseEntity> entity, EntityInfoType wanted = EntityInfoType::All) {
    // `All` lets both sorts through. Any other value must match, so a boss gives no car when
    // `Player` is wanted.
    const auto isWanted = [wanted](EntityInfoType sort) { return wanted == sort || wanted == EntityInfoType::All; };
    if (const auto boss = entity.As<BaseCarBossEntity>(); boss && isWanted(EntityInfoType::Boss)) {
        return boss->carMoveAble;
    }
    if (const auto hero = entity.As<PlayerEntity>(); hero && isWanted(EntityInfoType::Player)) {
        return hero->carDataProcessing;
    }
    return nullptr;
}

}  // namespace

void BuffInfo_CarBoost::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("calculation", calculation);
    fields("value", value);
}

void BuffInfo_CarBoost::Boost(Ref<CarDataProcessing> car, BuffHandle& handle) const {
    const auto data = handle.GetOrCreateTempData<TempData>();
    if (!car) return;
    // The stack count is fixed at 1, so stacks do not enlarge a boost. The note is overwritten,
    // not summed: after boosts of 10 and 6 it holds 6.
    data->addition = CalculateTools::Calculate(car->speed, calculation, value, 1);
    car->AddSpeedAdd(data->addition);
}

void BuffInfo_CarSpeedChange::Describe(Fields& fields) {
    BuffInfo_CarBoost::Describe(fields);
    fields("targetEntity", targetEntity);
    fields("clearOnRemove", clearOnRemove);
    fields("missDamage", missDamage);
}

void BuffInfo_CarSpeedChange::OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) {
    Boost(CarOf(entity, targetEntity), handle);
}

void BuffInfo_CarSpeedChange::OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) {
    const float addition = handle.GetOrCreateTempData<TempData>()->addition;
    // Looked up without `targetEntity`, which does no harm: a carrier of the unwanted sort got no
    // boost, so its `addition` is still 0 and the next test fails.
    const Ref<CarDataProcessing> car = CarOf(entity);
    // The boost may have faded in part: with 4 left of 10, 4 is taken back, not 10.
    if (clearOnRemove && addition > 0 && car) car->AddSpeedAdd(-std::min(car->speedAdd, addition));
}

void BuffInfo_CarSpeedChange::OnReceiveDamage(BuffHandle&, Ref<BaseEntity>, Ref<BaseEntity>, DamageReceiveInfo& info) {
    if (missDamage) Evade(info);
}

void BuffInfo_CarSpeedOndamageChange::OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity>, Ref<BaseEntity> self,
                                                      DamageReceiveInfo&) {
    // No sort is named, so the hero's car and a boss car are boosted alike.
    Boost(CarOf(self), handle);
}

}  // namespace game
