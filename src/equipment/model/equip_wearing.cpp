/*
 * Moves items between the bag and the worn entries, tells the rest of the game, and works out
 * which weapon and bullet the player shows. Both change functions swap first and announce second,
 * inside a single SaveOnceAfter, because the task checks read the worn list and must find the new
 * item there. Analytics is told last, from the finished state.
 */
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/list_search.h"
#include "foundation/localisation/language_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/fashion/fashion_manager.h"
#include "services/analytics/analytics_agent_bridge.h"

namespace game::EquipTools {

namespace {

constexpr int kLevelsPerTier = 10;
// Weapons up to these tiers are held in one hand.
constexpr int kLastHandgunTier = 3;
constexpr int kLastLightningHandgunTier = 2;

/// Swaps `worn`, if there is one, for `target` from the bag. Returns the entry that holds `target` now.
Shared<EquipUseInfo> Swap(const Shared<EquipInfos>& worn, const Shared<EquipInfos>& target, AllEquipType kind, int id) {
    EquipManager& manager = EquipManager::Instance();
    // The bag is picked by kind, so both items have to be of that kind. Their subclasses may
    // differ, which is why each looks up its own group.
    const Shared<EquipTypeInfo> bag = manager.GetEquipTypeInfo(kind);
    bag->GetBaseSubclass(target->subclassType, kind)->RemoveEquipInfo(target, true);

    Shared<EquipUseInfo> entry;
    if (worn) {
        bag->GetBaseSubclass(worn->subclassType, kind)->AddEquipInfo(worn);
        entry = LastWhere(manager.contentSave->useEquip,
                          [&worn](const auto& other) { return other->equipInfos->id == worn->id; });
    }
    // Without an entry to reuse, one is appended under the given id and the target starts with no
    // stars. A reused entry keeps the id it had, and the argument is then ignored.
    if (!entry) {
        entry = manager.contentSave->useEquip.emplace_back(MakeShared<EquipUseInfo>());
        entry->id = id;
        target->starLevel = 0;
    }
    entry->allEquipType = kind;
    entry->equipInfos = target;
    return entry;
}

// Call it only once the entry is complete: AchievementJu counts tiers in the worn list, and
// listeners of changeEquip may look the entry up.
void AnnounceWorn(const Shared<EquipInfos>& item) {
    AchievementJu();
    EquipManager::Instance().changeEquip(item);
    EquipManager::Instance().SetEquipSave();
}

void ReportToAnalytics(AllEquipType kind, const Shared<EquipInfos>& item) {
    // The swap is already done at this point, so a standard exception from building or sending the
    // report is logged and does not reach the caller.
    try {
        std::vector<std::string> jewels;
        // Collects the jewels whose host kind is this item's type.
        for (const auto& socket : GetEquipUseInfosByEquipTypeAndIncludeWhere(AllEquipType::Jewel, item->equipType)) {
            jewels.push_back(Localised(socket->equipInfos->name));
        }
        Json properties = Json::Object();
        // The kind is part of the key, so each kind has its own property. Tier 3, quality 4 and
        // level 12 give the localised name followed by _3_4_12.
        properties["equip_" + EnumName(kind)] =
            Format("{0}_{1}_{2}_{3}", Localised(item->name), item->jurisdiction, item->quality, item->level);
        properties["equip_star"] = item->starLevel;
        properties["equip_ronghebaoshi"] = Join(jewels, "_");
        AnalyticsAgentBridge::UserSet(properties, "");
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

EquipToPlayerInfo TypesOf(const EquipInfos& weapon) {
    const auto held = [&weapon](int lastHandgunTier) {
        // The limit depends on the subclass: at tier 3 a gun is still a Handgun, while a lightning
        // weapon is already an AK. A tier below 1 counts as AK too.
        const bool isHandgun = weapon.jurisdiction >= 1 && weapon.jurisdiction <= lastHandgunTier;
        return isHandgun ? WeaponType::Handgun : WeaponType::AK;
    };
    if (weapon.subclassType == subclass::kBoomerang) return {WeaponType::Boomerang, BulletType::Boomerang};
    if (weapon.subclassType == subclass::kLightning) return {held(kLastLightningHandgunTier), BulletType::Lightning};
    if (weapon.subclassType == subclass::kGun) return {held(kLastHandgunTier), BulletType::Ordinary};
    return {WeaponType::Handgun, BulletType::Ordinary};
}

}  // namespace

Shared<EquipInfos> ChangeEquipUse(Shared<EquipInfos> equip, Shared<EquipInfos> targetInfo, AllEquipType allEquipType,
                                  int id) {
    // Refused before anything moves, because a jewel also needs a socket number and a host kind,
    // which only ChangeEquipUseJewel stores.
    if (allEquipType == AllEquipType::Jewel) {
        Log::Error("EquipTools:: 这个接口不能使用宝石装备");
        return nullptr;
    }
    EquipManager::Instance().SaveOnceAfter([&] {
        Swap(equip, targetInfo, allEquipType, id);
        AnnounceWorn(targetInfo);
    });
    ReportToAnalytics(allEquipType, targetInfo);
    return targetInfo;
}

Shared<EquipInfos> ChangeEquipUseJewel(Shared<EquipInfos> equip, Shared<EquipInfos> targetInfo,
                                       AllEquipType allEquipType, int slot, int id) {
    EquipManager::Instance().SaveOnceAfter([&] {
        const Shared<EquipUseInfo> socket = Swap(equip, targetInfo, AllEquipType::Jewel, id);
        // Both fields are written on a reused entry as well as on a new one, and before the
        // announcement, so that a search by host and slot finds the jewel by then.
        socket->iSlot = slot;
        socket->equipTypeIncludeWhere = allEquipType;
        AnnounceWorn(targetInfo);
    });
    // The report describes the item that holds the jewel, not the jewel itself, and is left out if
    // nothing of that kind is worn.
    if (const auto host = GetEquipUse(allEquipType)) ReportToAnalytics(allEquipType, host->equipInfos);
    return targetInfo;
}

// Takes its own copy of the list, so a listener that alters the record's list does not disturb the
// loop.
void ChangeUse(WornList equips) {
    for (const auto& entry : equips) {
        if (!entry->IsSocket()) EquipManager::Instance().changeEquip(entry->equipInfos);
    }
}

// Tier 1 and below need level 1, tier 2 needs 10 and tier 5 needs 40.
int GetNeededLevel(int tier) { return tier <= 1 ? 1 : kLevelsPerTier * (tier - 1); }

bool IsMayUse(const Shared<EquipInfos>& equipInfos) {
    return Account().UserLevel() >= GetNeededLevel(equipInfos->jurisdiction);
}

EquipToPlayerInfo GetPlayerWeaponType() {
    EquipToPlayerInfo types = TypesOf(*GetEquipUse(AllEquipType::Weapon)->equipInfos);
    // The fashion manager is asked with the types worked out from the item, so TypesOf has to run
    // first. Its answer replaces the weapon type alone.
    types.weaponType = FashionManager::Instance().GetWraringWeaponType(types);
    return types;
}

}  // namespace game::EquipTools
