/*
 * Opens the details windows by name with an argument list that starts with the kind of item. The
 * popup serves equipment, props and fashion, while a prop held in the bag goes to a window of its
 * own.
 */
#include "playerdata/cells/item_details.h"

#include "equipment/model/equip_tools.h"
#include "playerdata/props/prop_info.h"
#include "progression/fashion/fashion_config.h"
#include "progression/fashion/fashion_manager.h"
#include "ui/windows/ui_manager.h"

namespace game::ItemDetails {

namespace {

// The first argument of both windows
constexpr int kShowEquip = 1;
constexpr int kShowProp = 2;
constexpr int kShowFashion = 3;

void OpenPopup(const Args& arguments) { UIManager::OpenUIWindow("ChooseEquipPopUpWindow", nullptr, true, arguments); }

}  // namespace

void OpenEquip(const Shared<EquipInfos>& item) {
    // The third argument is looked up by the item's equipType, so the item must not be null.
    OpenPopup({kShowEquip, item, EquipTools::GetEquipUseInfosByEquipType(item->equipType), false});
}

void OpenProp(const Shared<PropInfo>& prop) { OpenPopup({kShowProp, prop, true}); }

void OpenFashion(const std::string& id) {
    // The id must be the text of a whole number; the popup receives the config found for it and
    // not the id.
    OpenPopup({kShowFashion, FashionManager::Instance().GetConfig(ParseInt(id)), true});
}

void OpenHeldProp(const Shared<PropInfo>& prop) {
    UIManager::OpenUIWindow("ChooseEquipWindow", nullptr, true, {kShowProp, prop, true});
}

}  // namespace game::ItemDetails
