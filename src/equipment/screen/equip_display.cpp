/*
 * Helpers with which the equipment screens turn items into texts, model names, power values and
 * rows of widgets. Attribute lines are the common currency: they are fetched for an item, filtered
 * by type, and then either formatted or summed up as power. The functions keep no state of their
 * own.
 */
#include "equipment/screen/equip_display.h"

#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/include_mgr.h"
#include "equipment/model/list_search.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"

namespace game::EquipDisplay {

void PlaySound(int id) { AudioManager::Instance().PlaySounds(id); }

void ShowTip(int key) { EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(key)); }

std::string Amount(const EquipDataItem& line) {
    return Format("+{0}{1}", RoundHalfEven(line.value, 1), line.dataentryTxt->isPercent ? "%" : "");
}

std::string JewelBonus(const Shared<EquipInfos>& jewel) {
    const EquipLines lines = LinesOfType(EquipTools::EquipDataItem(jewel, false, false), DataItemType::BaseData);
    if (lines.empty()) return {};
    return Localised(lines.front()->dataentryTxt->showName) + " " + Amount(*lines.front());
}

// Jewels carry their own model name; other items build it from subclass and tier, so subclass 3 at
// tier 5 gives "3_5".
std::string ModelName(const Shared<EquipInfos>& item) {
    return item->IsJewel() ? item->strModelName() : Format("{0}_{1}", item->subclassType, item->jurisdiction);
}

EquipLines LinesOfType(const EquipLines& lines, DataItemType type) {
    return EquipTools::AllWhere(lines, [type](const auto& line) { return line->dataItemType == type; });
}

// Gathers the item's lines and those of its jewels into one list and values that list once. Jewels
// belong to the slot, not the item, so an item that isn't worn is valued with the jewels now in
// its slot.
int PowerWithJewels(const Shared<EquipInfos>& item) {
    EquipLines lines = EquipTools::EquipDataItem(item, false, false);
    // Only open sockets are asked: at account level 60 these are indexes 0 and 1. An open but
    // empty socket adds nothing.
    for (int index = 0; index < IncludeMgr::Instance().GetUnlockSlot(); ++index) {
        const auto socket = EquipManager::Instance().GetSlotIncludeEquip(AllEquipType::Jewel, item->equipType, index);
        if (!socket) continue;
        std::ranges::copy(EquipTools::EquipDataItem(socket->equipInfos, false, false), std::back_inserter(lines));
    }
    return EquipTools::GetPowerValue(lines, true, true);
}

JewelGroups GroupByIndex(const EquipList& jewels) {
    JewelGroups groups;
    for (const auto& jewel : jewels) groups[jewel->strConfigIndex()].push_back(jewel);
    return groups;
}

void PrepareRows(std::vector<Ref<SceneObject>>& rows, Ref<SceneObject> pattern, int count) {
    while (Count(rows) < count) {
        rows.push_back(Instantiate(pattern, pattern->Parent()));
        // The count already includes the new row: starting from an empty list, a pattern named
        // "Row" gives "Row1", then "Row2".
        rows.back()->SetName(Format("{0}{1}", pattern->Name(), Count(rows)));
    }
    // Rows beyond `count` from an earlier, longer use are kept and hidden as well. The caller has
    // to switch on each row it fills.
    for (const Ref<SceneObject>& row : rows) row->SetActive(false);
}

}  // namespace game::EquipDisplay
