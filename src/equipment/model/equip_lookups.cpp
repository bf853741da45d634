/*
 * Finds worn entries, bag items and the configuration row that belongs to an item. Worn entries
 * sit in one flat list together with the jewel sockets, while the bag is a tree of kinds,
 * subclasses and items that is flattened before it is filtered. Both belong to the equipment
 * manager's record, which is fetched anew for each search, so the manager's contentSave must be
 * set first.
 */
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/list_search.h"

namespace game::EquipTools {

namespace {

// Several names can lead to one kind: the three weapon subclasses all give Weapon. Names are
// compared exactly, including case.
constexpr std::pair<std::string_view, AllEquipType> kDroppingSubclasses[] = {
    {"Garment", AllEquipType::Garment},
    {"Pants", AllEquipType::Pants},
    {"Shoe", AllEquipType::Shoe},
    {subclass::kGun, AllEquipType::Weapon},
    {subclass::kLightning, AllEquipType::Weapon},
    {subclass::kBoomerang, AllEquipType::Weapon},
    {"Ring", AllEquipType::Ornament},
    {"Watches", AllEquipType::Watches},
};

const EquipContentSave& Record() { return *EquipManager::Instance().contentSave; }

const IntTable<EquipTxt>& TableOf(const std::string& subclassType) {
    return EquipManager::Instance().equipContent->DicEquipConfig.At(subclassType);
}

auto IsEntry(AllEquipType kind, int id) {
    // Captures by value, because the predicate outlives this call and references to the parameters
    // would dangle.
    return [kind, id](const Shared<EquipUseInfo>& entry) { return entry->allEquipType == kind && entry->id == id; };
}

}  // namespace

Shared<BaseSubclassType> GetEquipSubclassExist(const EquipTypeInfo& info, const std::string& SubclassType) {
    return FirstWhere(info.baseSubclass, [&](const auto& group) { return group->subclassType == SubclassType; });
}

// An item matches by id and subclass together, so the same id in another subclass does not count.
Shared<EquipInfos> GetEquipExist(const EquipList& infos, const Shared<EquipInfos>& equipInfos) {
    return FirstWhere(infos, [&](const auto& item) {
        return item->id == equipInfos->id && item->subclassType == equipInfos->subclassType;
    });
}

// Differs from GetEquipUseInfosByEquipType only when several entries share kind and id: of two
// matches A and B, in list order, this gives B and the other gives A.
Shared<EquipUseInfo> GetEquipUse(AllEquipType allEquipType, int id) {
    return LastWhere(Record().useEquip, IsEntry(allEquipType, id));
}

Shared<EquipUseInfo> GetEquipUseInfosByEquipType(AllEquipType allEquipType, int id) {
    return FirstWhere(Record().useEquip, IsEntry(allEquipType, id));
}

// For a jewel, includeWhere is the kind of the worn item that holds it, as ChangeEquipUseJewel
// stores it.
WornList GetEquipUseInfosByEquipTypeAndIncludeWhere(AllEquipType allEquipType, AllEquipType includeWhere, int id) {
    return AllWhere(Record().useEquip, [&](const auto& entry) {
        return IsEntry(allEquipType, id)(entry) && entry->equipTypeIncludeWhere == includeWhere;
    });
}

Shared<EquipUseInfo> GetEquipUseInfosByEquipTypeAndIncludeWhereAndSlot(AllEquipType allEquipType,
                                                                       AllEquipType includeWhere, int id, int slot) {
    return FirstWhere(GetEquipUseInfosByEquipTypeAndIncludeWhere(allEquipType, includeWhere, id),
                      [slot](const auto& entry) { return entry->iSlot == slot; });
}

WornList GetWornSlots() {
    return AllWhere(Record().useEquip, [](const auto& entry) { return !entry->IsSocket(); });
}

// The list is new but its pointers lead to the bag's own items: editing an item changes the
// record, while adding to or erasing from the list does not.
EquipList GetAllEquipInfos() {
    EquipList items;
    for (const auto& kind : Record().equipTypeInfos) {
        for (const auto& group : kind->baseSubclass) {
            items.insert(items.end(), group->equipInfos.begin(), group->equipInfos.end());
        }
    }
    return items;
}

EquipList GetEquipsByType(AllEquipType type) {
    return AllWhere(GetAllEquipInfos(), [type](const auto& item) { return item->equipType == type; });
}

EquipList GetEquipsByTypeAndIncludeWhere(AllEquipType type, AllEquipType includeWhere) {
    return AllWhere(GetEquipsByType(type), [includeWhere](const auto& item) { return item->Fits(includeWhere); });
}

// Looks through the bag alone, so worn entries and filled sockets are not searched.
int GetEquipCountByIndex(const std::string& i) {
    return Count(AllWhere(GetAllEquipInfos(), [&i](const auto& item) { return item->strConfigIndex() == i; }));
}

Shared<EquipInfos> ToEquipData(const std::string& allEquip, int Grade, int Jurisdiction) {
    for (const auto& [name, kind] : kDroppingSubclasses) {
        if (name == allEquip) return MakeShared<EquipInfos>(allEquip, kind, Grade, Jurisdiction);
    }
    return nullptr;
}

Shared<EquipTxt> QualityToInfo(const Shared<EquipInfos>& equipInfos) {
    if (equipInfos->IsJewel()) return EquipManager::Instance().GetConfigByIndex(equipInfos->strConfigIndex());
    // The row number packs tier and quality: tier 3 and quality 4 give 1000 + 30 + 4 = 1034.
    // Quality has to stay below 10, or it would run into the next tier's numbers.
    return TableOf(equipInfos->subclassType).At(EquipTxt::IdOf(equipInfos->jurisdiction, equipInfos->quality));
}

Shared<EquipTxt> QualityToInfo(const std::string& SubclassType, EquipInfos& equipInfos) {
    if (equipInfos.IsJewel()) return EquipManager::Instance().GetConfigByIndex(equipInfos.strConfigIndex());
    const int id = EquipTxt::IdOf(equipInfos.jurisdiction, equipInfos.quality);
    // A missing row is tolerated here, unlike in the overload above, so the caller has to be ready
    // for null.
    const Shared<EquipTxt> row = TableOf(SubclassType).ValueOr(id);
    if (!row) Log::Error(Format("装备信息不存在:{0}", id));
    return row;
}

}  // namespace game::EquipTools
