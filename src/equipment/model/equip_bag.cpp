/*
 * Prices, removes and sorts the cells of the bag. Pricing and sorting work only on the list handed
 * in, while removal goes through the kind and subclass group in the manager and so reaches the
 * saved record.
 */
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/selection_equip_infos.h"

namespace game::EquipTools {

namespace {

constexpr std::array<float, 5> kYieldByQuality{1, 2, 5, 12, 25};
constexpr float kGemsPerTier = 50;

// Quality 3 at tier 2 yields 5 * 2 * 50 = 500. A quality outside 1 to 5 yields nothing.
float YieldOf(const EquipInfos& item) {
    if (item.quality < 1 || item.quality > Count(kYieldByQuality)) return 0;
    return kYieldByQuality.at(item.quality - 1) * static_cast<float>(item.jurisdiction) * kGemsPerTier;
}

bool GoesBefore(const EquipInfos& item, const EquipInfos& head) {
    if (item.jurisdiction != head.jurisdiction) return item.jurisdiction > head.jurisdiction;
    if (item.quality != head.quality) return item.quality > head.quality;
    return item.equipType != head.equipType && item.equipType == AllEquipType::Weapon;
}

bool AreAlike(const EquipInfos& a, const EquipInfos& b) {
    return a.jurisdiction == b.jurisdiction && a.quality == b.quality && a.equipType == b.equipType &&
           a.subclassType == b.subclassType;
}

}  // namespace

void GetDecompose(const BagCells& equips, int& gem) {
    float sum = 0;
    for (const auto& cell : equips) sum += YieldOf(*cell->info);
    gem = RoundToInt(sum);
}

void RemoveEquips(BagCells equips) {
    EquipManager& manager = EquipManager::Instance();
    // Each removal asks for a save, so the whole loop runs inside one SaveOnceAfter call.
    manager.SaveOnceAfter([&] {
        for (const auto& cell : equips) {
            const Shared<EquipInfos> item = cell->info;
            const Shared<EquipTypeInfo> kind = manager.GetEquipTypeInfo(item->equipType);
            kind->GetBaseSubclass(item->subclassType, item->equipType)->RemoveEquipInfo(item, true);
        }
    });
}

void GetEquip(BagCells& all) {
    for (int i = 0; i < Count(all) - 1; ++i) {
        int gathered = 0;  // Goes on counting when the head changes.
        for (int j = i + 1; j < Count(all); ++j) {
            // The head is read again on each pass, since a swap may have put another item in its
            // place. `gathered` grows at most once per pass, so i + gathered never goes beyond j.
            const EquipInfos& head = *all.at(i)->info;
            const EquipInfos& item = *all.at(j)->info;
            if (GoesBefore(item, head)) {
                std::swap(all.at(i), all.at(j));
            } else if (AreAlike(item, head)) {
                std::swap(all.at(i + ++gathered), all.at(j));
            }
        }
    }
}

}  // namespace game::EquipTools
