/*
 * Adds the rounded total equipment power to the reported state; without an `EquipManager` the
 * field is left out.
 */
#include "drive/commands.h"
#include "equipment/manager/equip_manager.h"

namespace game::drive {

namespace {

void ReportPower(Json& answer) {
    if (const Ref<EquipManager> manager = EquipManager::Existing()) answer["power"] = RoundToInt(manager->AllPower());
}

AT_STARTUP(AddToState(ReportPower));

}  // namespace

}  // namespace game::drive
