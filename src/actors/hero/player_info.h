#pragma once

#include "combat/entity/base_info.h"
#include "foundation/types/drop_type.h"

namespace game {

/// The hero's attributes. It announces every change of health and stamina on the event bus.
class PlayerInfo : public BaseInfo {
public:
    using DropBonuses = OrderedMap<DropType, int>;

    void Describe(Fields& fields) override;

    /// What the attack component is paced by: seconds between attacks, the inverse of the account's rate.
    float atkSpeed() { return Get(EntityPropName::AtkSpeed, 1); }
    void SetAtkSpeed(float value) { Set(EntityPropName::AtkSpeed, value); }

    /// The gold bonus in percent, the account's own included.
    float MoneyAdd();
    /// Writes the attribute only, so `MoneyAdd` reads back more.
    void SetMoneyAdd(float value) { Set(EntityPropName::MoneyAdd, value); }
    /// Makes `MoneyAdd` read back `total`.
    void RestoreMoneyAdd(float total);

    /// Made on first use.
    DropBonuses& DropEquipAddP() { return m_dropEquipAddP ? *m_dropEquipAddP : m_dropEquipAddP.emplace(); }
    bool HasDropEquipAddP() const { return m_dropEquipAddP.has_value(); }

    float rollDistance = 10;
    float AtkAlertangle = 90;
    float AddSpeed = 0;  ///< On top of `MoveSpeed` while it walks.
    float atkRange = 3;

private:
    void Start() override;

    std::optional<DropBonuses> m_dropEquipAddP;
};

}  // namespace game
