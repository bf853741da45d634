/*
 * Boots a new player's game before each test and gives short ways to make, store and wear items.
 * Store puts an item into the bag group of its type and subclass; Wear goes through Store and then
 * swaps the bag's copy into its slot. The helpers work on the EquipManager singleton and on the
 * slots behind EquipTools, so a test sees its own changes at once.
 */
#pragma once

#include <gmock/gmock.h>

#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/selection_equip_infos.h"
#include "foundation/events/event_center.h"
#include "playerdata/account/user_data_manager.h"
#include "support/game_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

/// A new player's game, with the real tables.
class EquipmentFixture : public testing::GameFixture {
protected:
    using Kind = AllEquipType;
    using Values = std::vector<std::pair<int, float>>;

    void SetUp() override { Boot(); }

    static EquipManager& Manager() { return EquipManager::Instance(); }
    static Shared<EquipUseInfo> WeaponSlot() { return EquipTools::GetEquipUse(Kind::Weapon); }

    static Shared<EquipInfos> Jewel(const std::string& index) {
        return MakeShared<EquipInfos>(subclass::kJewel, Kind::Jewel, 1, 1, EquipLines{}, index);
    }

    /// Gives the bag's copy.
    static Shared<EquipInfos> Store(const Shared<EquipInfos>& item) {
        const auto kind = Manager().GetEquipTypeInfo(item->equipType);
        return kind->GetBaseSubclass(item->subclassType, item->equipType)->AddEquipInfo(item);
    }

    // A slot does not exist until something is worn in it, so the old item may be null and the
    // slot is looked up again after the swap.
    static Shared<EquipUseInfo> Wear(const std::string& subclassType, int quality, int tier) {
        const Shared<EquipInfos> item = Store(EquipTools::ToEquipData(subclassType, quality, tier));
        const Shared<EquipUseInfo> slot = EquipTools::GetEquipUse(item->equipType);
        EquipTools::ChangeEquipUse(slot ? slot->equipInfos : nullptr, item, item->equipType);
        return EquipTools::GetEquipUse(item->equipType);
    }

    static void WearSet(int quality, int tier) {
        for (const char* name : {"Gun", "Garment", "Pants", "Shoe", "Ring", "Watches"}) Wear(name, quality, tier);
    }

    static Shared<EquipDataItem> Line(int id, float value, DataItemType type = DataItemType::BaseData) {
        return EquipTools::GetEquipDataItem(id, type, value);
    }

    // Keeps order and repeated ids, so that tests can see which lines were merged.
    static Values ValuesOf(const EquipLines& lines) {
        Values values;
        for (const auto& line : lines) values.emplace_back(line->Id(), line->value);
        return values;
    }

    /// The hero's sum of one attribute.
    static float Total(int id) {
        // An attribute that no line gives counts as 0.
        for (const auto& line : Manager().GetUseAllInfo()) {
            if (line->Id() == id) return line->value;
        }
        return 0;
    }
};

}  // namespace game
