/*
 * Registers sample arguments for the equipment and jewel windows. Several samples first hand items
 * to the player through `Give`, so opening those windows changes what the account holds.
 */
#include "drive/game/window_samples.h"
#include "equipment/details/choose_equip_dialog.h"
#include "equipment/model/equip_tools.h"
#include "playerdata/rewards/item_tools.h"

namespace game::drive {

namespace {

Shared<EquipUseInfo> WeaponSlot() { return EquipTools::GetEquipUse(AllEquipType::Weapon); }

// The count applies to each name: seven jewels at 3 make 21.
void Give(ItemType type, std::initializer_list<const char*> names, int count) {
    for (const char* name : names) ItemTools::AddAward(type, name, count, "", false);
}

Args SampleSpareWeapon() {
    Give(ItemType::Equip, {"Lightning_4_1"}, 1);
    // `back()` needs a list that is not empty, which is why the weapon is given first.
    return {ChooseEquipDialog::kEquip, EquipTools::GetEquipsByType(AllEquipType::Weapon).back(), WeaponSlot(), false};
}

// The reward is built directly rather than given, and is set against the weapon slot.
Args SampleReward() { return {ChooseEquipDialog::kEquip, ItemTools::MakeEquip("Boomerang_5_3"), WeaponSlot(), false}; }

Args SampleSlot() { return {WeaponSlot()}; }

Args SampleJewels() {
    Give(ItemType::Jewel, {"A1", "A2", "A8", "A11", "A19", "A22", "A30"}, 3);
    return {};
}

Args SampleSocket() {
    // Called only for the jewels it gives; its empty arguments are dropped.
    SampleJewels();
    return {0, AllEquipType::Weapon};
}

Args SampleSpareGear() {
    Give(ItemType::Equip, {"Gun_1_1", "Garment_2_1", "Shoe_3_2", "Ring_4_2"}, 2);
    return {};
}

AT_STARTUP(AddWindowSample("ChooseEquipWindow", SampleSpareWeapon));
AT_STARTUP(AddWindowSample("ChooseEquipPopUpWindow", SampleReward));
AT_STARTUP(AddWindowSample("IntensifyUIWindow", SampleSlot));
AT_STARTUP(AddWindowSample("IncludeEquipSelectWindow", SampleSocket));
AT_STARTUP(AddWindowSample("CombinationJewelWindow", SampleJewels));
AT_STARTUP(AddWindowSample("ResolveUIWindow", SampleSpareGear));

}  // namespace

}  // namespace game::drive
