#pragma once

#include "equipment/model/equip_data_item.h"

namespace game {

struct TalentAttributeBonus;

/// The hero's own attributes, with the talents but without any equipment.
class RoleData {
public:
    void SetData(const TalentAttributeBonus& talentAttributeBonus);
    /// Reads the talents afresh.
    EquipLines GetData();

    float Hp = 0;
    float Defense = 0;
    float Atk = 0;
    float AtkPercent = 0;
    float DefensePercent = 0;
    float HpPercent = 0;
    float CritOdds = 0;
    float CritAtk = 0;
    float DrinkingBlood = 0;
    float Evade = 0;
    float AddAtk = 0;
    float GoldsBonus = 0;
    float HarmDerate = 0;
};

}  // namespace game
