/*
 * Spends what the account holds on gear and talents, and describes the gear worn. The steps share
 * no data of their own and work through the account and the equipment classes, so their order
 * matters. The best gear is put on before the rest is broken down, the gems from that are credited
 * before stars are bought, and orbs become currency before talents are paid for.
 */
#include "drive/game/spending.h"

#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/include_mgr.h"
#include "equipment/model/selection_equip_infos.h"
#include "foundation/tables/content_manager.h"
#include "level/dungeon/global_data.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/talents/talent_config.h"
#include "progression/unlocks/unlock_manager.h"

namespace game::drive {

namespace {

constexpr int kTopTalentLevel = 10;

bool IsOpen(const char* feature) { return UnlockManager::Instance().GetIsUnlock(feature); }

// Pairs compare by their first part, then by the second, so tier 3 with quality 1 beats tier 2
// with quality 5.
std::pair<int, int> Worth(const Shared<EquipInfos>& item) { return {item->jurisdiction, item->quality}; }

void WearTheBest() {
    for (const Shared<EquipInfos>& item : EquipTools::GetAllEquipInfos()) {
        if (item->IsJewel() || !EquipTools::IsMayUse(item)) continue;
        // Looked up for each item, so a better one found later replaces one put on earlier in the
        // loop.
        const Shared<EquipUseInfo> before = EquipTools::GetEquipUse(item->equipType);
        const Shared<EquipInfos> worn = before ? before->equipInfos : nullptr;
        // An equal item is passed over too, which avoids a swap without gain.
        if (worn && Worth(item) <= Worth(worn)) continue;
        // The new item takes over the level and stars of the slot, so a swap does not lose what
        // was paid for them. This must happen before the change, while `before` still describes
        // the old item.
        if (before) std::tie(item->level, item->starLevel) = std::pair(before->level(), before->Star());
        EquipTools::ChangeEquipUse(worn, item, item->equipType);
    }
}

void FillSockets() {
    for (const Shared<EquipUseInfo>& slot : EquipTools::GetWornSlots()) {
        const AllEquipType host = slot->allEquipType;
        for (int socket = 0; socket < IncludeMgr::Instance().GetUnlockSlot(); ++socket) {
            // Asked for again at each socket, since the socket before may have used up a jewel.
            const EquipList jewels = EquipTools::GetEquipsByTypeAndIncludeWhere(AllEquipType::Jewel, host);
            // A filled socket is left alone, even if a better jewel is at hand.
            if (jewels.empty() || EquipManager::Instance().GetSlotIncludeEquip(AllEquipType::Jewel, host, socket))
                continue;
            EquipTools::ChangeEquipUseJewel(nullptr, std::ranges::max(jewels, {}, Worth), host, socket);
        }
    }
}

// Counts as spare each usable item other than a jewel that the equipment list still gives, so
// WearTheBest has to run first.
void DecomposeSpares() {
    EquipTools::BagCells spares;
    for (const Shared<EquipInfos>& item : EquipTools::GetAllEquipInfos()) {
        if (item->IsJewel() || !EquipTools::IsMayUse(item)) continue;
        spares.push_back(MakeShared<SelectionEquipInfos>());
        spares.back()->info = item;
    }
    int gems = 0;
    // The yield is worked out while the items are still there, and they are removed after it.
    EquipTools::GetDecompose(spares, gems);
    EquipTools::RemoveEquips(spares);
    Account().SetUserGem(Account().UserGem() + gems);
}

void BuyLevels() {
    // The price is asked for again after each upgrade. Without the test for more than 0, a free
    // upgrade could be paid for without end.
    while (EquipTools::GetUpgradeConsume() > 0 &&
           Account().UseMoney(EquipTools::GetUpgradeConsume(), UseMoneyTo::UpgradeEquip, false)) {
        EquipTools::AllUseEquipUpgrade();
    }
}

void BuyStars() {
    for (;;) {
        // Taking the slot with the fewest stars spreads them evenly: 2, 1, 1 becomes 2, 2, 1 and
        // then 2, 2, 2. The search needs at least one worn slot.
        const Shared<EquipUseInfo> slot =
            std::ranges::min(EquipTools::GetWornSlots(), {}, [](const auto& worn) { return worn->Star(); });
        // If the lowest slot is at the top, the others are too.
        if (slot->Star() >= EquipTools::kMaxStar) return;
        // Buying stops when the lowest slot cannot be paid for, even if gems are left.
        if (!Account().UseGem(EquipTools::GetUpgradeStar(slot->equipInfos), UseGemFrom::AdvancedEquip, false)) return;
        EquipTools::IsUpgradeStarSucceed(slot);
    }
}

void UseTalentOrbs() {
    for (const char* orb : {ItemTools::TianFuQiu1, ItemTools::TianFuQiu2, ItemTools::TianFuQiu3}) {
        const Shared<PropInfo> stack = Props().GetInfo(orb);
        if (!stack) continue;
        std::string currency;
        // GetUse gives the worth of one orb and names its currency: 4 orbs worth 50 each give 200.
        // This is read before UseProp takes the stack down, because the number comes from that
        // same stack.
        const int worth = stack->Number * UserPropInfo::GetUse(stack, currency);
        Props().UseProp(stack, stack->Number);
        Props().AddProp(currency, worth, "");
    }
}

/// In the table's order, in which each comes after the one that it needs.
void BuyTalents() {
    GlobalData& talents = GlobalData::Instance();
    for (const int id : ContentManager::Instance().DicTalentConfig.Keys()) {
        while (talents.GetTalentLevel(id) < kTopTalentLevel) {
            // The account level caps the levels of all talents together, not of each one: at level
            // 12 buying ends with the twelfth.
            if (talents.AddTalentCount() >= Account().UserLevel()) return;
            if (!Account().UseTalentEnergy(talents.GetCostOfTalentLevelUp(), false)) return;
            talents.AddTalentLevel(id);
        }
    }
}

}  // namespace

void SpendEverything() {
    EquipManager& equipment = EquipManager::Instance();
    // All the steps run inside one call, which puts the saving of the equipment after them instead
    // of after each change.
    equipment.SaveOnceAfter([&equipment] {
        WearTheBest();
        if (IsOpen(unlock::kInlay)) FillSockets();
        if (IsOpen(unlock::kDecompose)) DecomposeSpares();
        BuyLevels();
        if (IsOpen(unlock::kStars)) BuyStars();
        UseTalentOrbs();
        if (IsOpen(unlock::kTalents)) BuyTalents();
        equipment.UseAllInfoUpdate();
        equipment.SetEquipSave();
    });
}

std::vector<std::string> DescribeGear() {
    std::vector<std::string> lines;
    for (const Shared<EquipUseInfo>& slot : EquipTools::GetWornSlots()) {
        const EquipInfos& item = *slot->equipInfos;
        lines.push_back(Format("{0} tier {1} quality {2} level {3} stars {4}", item.subclassType, item.jurisdiction,
                               item.quality, item.level, item.starLevel));
    }
    return lines;
}

}  // namespace game::drive
