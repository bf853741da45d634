/*
 * Turns a fashion's two property pairs into a health and an attack bonus through the equipment
 * data.
 */
#include "level/control/trial_bonus.h"

#include "equipment/model/equip_data_item.h"
#include "equipment/model/equip_tools.h"
#include "progression/fashion/fashion_config.h"

namespace game {

namespace {

float ValueOf(int attributeId, float value) {
    // An id or value of zero or less gives 0 without a lookup, so a fashion may leave either
    // property out.
    if (attributeId <= 0 || value <= 0) return 0;
    return EquipTools::GetEquipDataItem(attributeId, DataItemType::Default, value)->value;
}

}  // namespace

TrialBonus TrialBonus::Of(const FashionConfig& fashion) {
    return {.health = ValueOf(fashion.prop1ID, fashion.prop1Val), .attack = ValueOf(fashion.prop2ID, fashion.prop2Val)};
}

}  // namespace game
