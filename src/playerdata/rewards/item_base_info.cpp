/*
 * Builds a waiting reward with its picture addresses: plain rewards look them up by name, while
 * EquipItemInfo skips that and has SetEquip fill them.
 */
#include "playerdata/rewards/item_base_info.h"

#include "playerdata/rewards/item_tools.h"

namespace game {

ItemBaseInfo::ItemBaseInfo(std::string type, int value, Setting setting, bool isSet)
    : type(std::move(type)), value(value), setting(setting) {
    if (!isSet) return;
    // The parameter has been moved from by now, so the member is read.
    _bg = ItemTools::GetItemBG_Path(setting.itemType, this->type);
    _icon = ItemTools::GetItemIcon_Path(setting.itemType, this->type);
}

EquipItemInfo::EquipItemInfo(std::string type, int value, Setting setting)
    : ItemBaseInfo(std::move(type), value, setting, false) {
    ItemTools::SetEquip(*this);
}

}  // namespace game
