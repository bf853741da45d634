/*
 * Builds the hero's own attribute lines from fixed starting values and the talents. GetData
 * refreshes the fields through SetData and then turns each one into a new line, zeros included, so
 * merging the result doesn't change this object. Attribute entries come from the equipment
 * manager's table, which must be loaded first.
 */
#include "equipment/manager/role_data.h"

#include "equipment/model/equip_tools.h"
#include "level/dungeon/global_data.h"

namespace game {

namespace {

constexpr float kOwnHp = 500;
constexpr float kOwnDefense = 10;
constexpr float kOwnAtk = 20;
constexpr float kOwnCritOdds = 5;
constexpr float kOwnEvade = 5;

}  // namespace

// Assigns every field and adds to none, so repeated calls don't pile the bonuses up.
void RoleData::SetData(const TalentAttributeBonus& talentAttributeBonus) {
    const TalentAttributeBonus& talents = talentAttributeBonus;
    Hp = kOwnHp;
    Defense = kOwnDefense;
    Atk = kOwnAtk;
    AtkPercent = talents.attackBonus;
    DefensePercent = talents.defendBonus;
    HpPercent = talents.lifeBonus;
    // The talent adds to the hero's own odds: a bonus of 3 gives 3 + 5 = 8.
    CritOdds = talents.CriticalBonus + kOwnCritOdds;
    CritAtk = talents.CriticalDamageBonus + attribute::kOwnCritAtk;
    DrinkingBlood = talents.bloodSuckingBonus;
    Evade = talents.avoidBonus + kOwnEvade;
    AddAtk = talents.damageBonus;
    GoldsBonus = talents.goldsBonus;
    HarmDerate = talents.harmDerate;
}

EquipLines RoleData::GetData() {
    SetData(GlobalData::Instance().talentAttribute());
    const std::pair<int, float> values[] = {
        {attribute::kHp, Hp},
        {attribute::kDefense, Defense},
        {attribute::kAtk, Atk},
        {attribute::kCritOdds, CritOdds},
        {attribute::kCritAtk, CritAtk},
        {attribute::kAtkPercent, AtkPercent},
        {attribute::kAddAtk, AddAtk},
        {attribute::kHemophagia, DrinkingBlood},
        {attribute::kHpPercent, HpPercent},
        {attribute::kDefensePercent, DefensePercent},
        {attribute::kEvade, Evade},
        {attribute::kGold, GoldsBonus},
        {attribute::kReduceAtk, HarmDerate},
    };
    EquipLines lines;
    for (const auto& [id, value] : values) {
        lines.push_back(EquipTools::GetEquipDataItem(id, DataItemType::BaseData, value));
    }
    return lines;
}

}  // namespace game
