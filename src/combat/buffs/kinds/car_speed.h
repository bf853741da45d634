#pragma once

#include "combat/attributes/calculate_tools.h"
#include "combat/buffs/buff_info.h"
#include "combat/entity/entity_type.h"

namespace game {

class CarDataProcessing;

/// Base of the kinds that give the hero's car or a boss car a boost, which then fades by itself.
class BuffInfo_CarBoost : public BuffInfo_OnDamageReceive {
public:
    /// What one car's boost keeps while it lasts.
    class TempData : public BuffTempData {
    public:
        float addition = 0;  ///< The last boost.
    };

    void Describe(Fields& fields) override;

    Calculation calculation = Calculation::AddPercentage;  ///< Of the car's current speed.
    float value = 0;

protected:
    /// Does nothing without a car.
    void Boost(Ref<CarDataProcessing> car, BuffHandle& handle) const;
};

/// Boosts when it is added.
class BuffInfo_CarSpeedChange : public BuffInfo_CarBoost {
public:
    void Describe(Fields& fields) override;
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                         DamageReceiveInfo& info) override;

    EntityInfoType targetEntity = EntityInfoType::Player;  ///< Whose car it works on.
    bool clearOnRemove = false;                            ///< It takes back what is left of its boost.
    bool missDamage = false;                               ///< Every hit is evaded while it is carried.
};

/// Boosts at every hit that its carrier takes.
class BuffInfo_CarSpeedOndamageChange : public BuffInfo_CarBoost {
public:
    void OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                         DamageReceiveInfo& info) override;
};

}  // namespace game
