/*
 * Keeps the bag's items in groups by kind and subclass, and asks the manager to save after each
 * change. A group stores its own copies, so callers should go on with the item that AddEquipInfo
 * returns. Lookups that find nothing to change leave without a save.
 */
#include "equipment/model/equip_content_save.h"

#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/events/event_center.h"

namespace game {

namespace {

constexpr int kIdsPerKind = 10000;

}  // namespace

// Ids start just above the kind's number times 10000, so kind 4 gives 40001 first. Subclasses of
// one kind start alike, which is why an id needs its subclass beside it.
BaseSubclassType::BaseSubclassType(std::string subclassType, AllEquipType allEquipType)
    : allEquipType(allEquipType),
      idMark(static_cast<int>(allEquipType) * kIdsPerKind),
      subclassType(std::move(subclassType)) {}

void BaseSubclassType::Describe(Fields& fields) {
    fields("allEquipType", allEquipType);
    fields("idMark", idMark);
    fields("subclassType", subclassType);
    fields("equipInfos", equipInfos);
}

Shared<EquipInfos> BaseSubclassType::AddEquipInfo(Shared<game::EquipInfos> info) {
    // Read before the copy is made: the call may fill in an older jewel and change its quality and
    // tier, and the order in which arguments are evaluated isn't fixed.
    const std::string jewelIndex = info->strConfigIndex();
    const auto copy = MakeShared<game::EquipInfos>(info->subclassType, info->equipType, info->quality,
                                                   info->jurisdiction, info->recoinDataItem, jewelIndex);
    copy->id = info->id;
    if (const auto stored = EquipTools::GetEquipExist(equipInfos, copy)) {
        Log::Error(Format("出现相同id装备{0}名字：{1}", copy->id, copy->name));
        return stored;
    }
    // An item that already has an id keeps it, as UpLevel needs. The id is set before the
    // broadcast, so listeners see it.
    if (copy->id <= 0) copy->id = ++idMark;
    equipInfos.push_back(copy);
    EventCenter::Broadcast(MyEventType::GetEquip, SharedFrom(this), copy);
    EquipManager::Instance().SetEquipSave();
    return copy;
}

void BaseSubclassType::RemoveEquipInfo(Shared<game::EquipInfos> info, bool isAll) {
    const auto stored = EquipTools::GetEquipExist(equipInfos, info);
    if (!stored) {
        Log::Info(Format("要移除的：{0}，{1}级，{2}星的装备不存在。", info->name, info->level, info->starLevel));
        return;
    }
    if (!isAll && stored->quantity > 1) {
        --stored->quantity;
    } else {
        RemoveFirst(equipInfos, stored);
    }
    EquipManager::Instance().SetEquipSave();
}

Shared<EquipInfos> BaseSubclassType::UpLevel(Shared<game::EquipInfos> info) {
    // The old item must go first, or AddEquipInfo would find its id and return the stored one
    // unchanged.
    RemoveEquipInfo(info, true);
    return AddEquipInfo(info);
}

void EquipTypeInfo::Describe(Fields& fields) {
    fields("equipType", equipType);
    fields("baseSubclass", baseSubclass);
}

Shared<BaseSubclassType> EquipTypeInfo::GetBaseSubclass(const std::string& SubclassType, AllEquipType allEquipType) {
    return AddBaseSubclass(SubclassType, allEquipType);
}

Shared<BaseSubclassType> EquipTypeInfo::AddBaseSubclass(const std::string& t, AllEquipType allEquipType) {
    // The name alone finds a group; the kind is used only when a new one is made.
    if (const auto existing = EquipTools::GetEquipSubclassExist(*this, t)) return existing;
    const auto group = MakeShared<BaseSubclassType>(t, allEquipType);
    baseSubclass.push_back(group);
    EquipManager::Instance().SetEquipSave();
    return group;
}

void EquipContentSave::Describe(Fields& fields) {
    fields("equipTypeInfos", equipTypeInfos);
    fields("useEquip", useEquip);
}

}  // namespace game
