/*
 * Decides which equipment red dots are lit. Events and equipment changes reach the Refresh
 * methods, which pass path patterns to Redpoint; outside the main scene it does nothing, otherwise
 * it picks the rules for those patterns, some of them only once their feature is unlocked. The
 * rules read the worn slots, the owned jewels and the player's level, money and gems, and switch
 * paths in RedPointManager.
 */
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/include_mgr.h"
#include "level/loading/loading_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/unlocks/unlock_manager.h"

namespace game {

namespace {

constexpr int kJewelsToCombine = 3;

bool IsUnlocked(const char* key) { return UnlockManager::Instance().GetIsUnlock(key); }

void SwitchOff(const std::string& path) {
    RedPointManager& dots = RedPointManager::Instance();
    if (dots.CheckPoint(path)) dots.UnActivePoint(path);
}

/// Off when the step cannot be taken; on when it can, but only with `isAdd`.
void ShowAffordable(const std::string& path, bool affordable, bool isAdd) {
    if (!affordable) {
        SwitchOff(path);
    } else if (isAdd) {
        RedPointManager::Instance().ActivePoint(path);
    }
}

/// Leaves alone a path that is lit already, if only from below.
void Switch(const std::string& path, bool on) {
    if (!on) {
        SwitchOff(path);
    } else if (!RedPointManager::Instance().CheckPoint(path)) {
        RedPointManager::Instance().ActivePoint(path);
    }
}

void ApplyCombineRule() {
    // `counts` grows per index while `combinable` latches: for A, B, A, A the third A reaches 3
    // and turns it on. Jewels without a next index are left out, since there is no grade to merge
    // them into.
    std::map<std::string, int> counts;
    bool combinable = false;
    for (const auto& jewel : EquipTools::GetEquipsByType(AllEquipType::Jewel)) {
        if (!jewel->strNextConfigIndex().empty()) combinable |= ++counts[jewel->strConfigIndex()] >= kJewelsToCombine;
    }
    ShowAffordable(RedPointPath::EquipCombine, combinable, true);
}

void ApplyLevelRule(bool isAdd) {
    for (const auto& slot : EquipTools::GetWornSlots()) {
        // The player's level is the cap: at player level 10 a slot at 9 can rise if the money
        // covers one level, while a slot at 10 cannot at any price.
        const bool affordable = slot->level() < Account().UserLevel() &&
                                Account().UserMoney() >= EquipTools::GetUpgradeLevel(slot->equipInfos, 1);
        ShowAffordable(Format(RedPointPath::IntensifyLv, slot->allEquipType), affordable, isAdd);
    }
}

void ApplyStarRule(bool isAdd) {
    for (const auto& slot : EquipTools::GetWornSlots()) {
        const bool affordable = Account().UserGem() >= EquipTools::GetUpgradeStar(slot->equipInfos) &&
                                slot->equipInfos->starLevel < EquipTools::kMaxStar;
        ShowAffordable(Format(RedPointPath::IntensifyStar, slot->allEquipType), affordable, isAdd);
    }
}

void MarkSockets(AllEquipType host) {
    const EquipList fitting = EquipTools::GetEquipsByTypeAndIncludeWhere(AllEquipType::Jewel, host);
    const std::string fillPath = Format(RedPointPath::IntensifyFuse, host);
    const int open = IncludeMgr::Instance().GetUnlockSlot();
    int filled = 0;
    for (int index = 0; index < open; ++index) {
        const auto socket = EquipManager::Instance().GetSlotIncludeEquip(AllEquipType::Jewel, host, index);
        if (!socket) {
            Switch(fillPath, !fitting.empty());
            continue;
        }
        ++filled;
        // Strictly greater, so an owned jewel of equal `jurisdiction` does not light the
        // replacement dot.
        const auto isBetter = [&](const auto& jewel) { return jewel->jurisdiction > socket->equipInfos->jurisdiction; };
        Switch(Format(RedPointPath::IntensifyFuseRemove, host, index), std::ranges::any_of(fitting, isBetter));
    }
    // With no empty socket the loop has not touched the fill dot, so it goes off here. With three
    // open and two filled it keeps what the empty one set; with none open, 0 >= 0 switches it off
    // too.
    if (filled >= open) SwitchOff(fillPath);
}

void ApplyInlayRule() {
    const bool ownsJewels = !EquipTools::GetEquipsByType(AllEquipType::Jewel).empty();
    for (const auto& slot : EquipTools::GetWornSlots()) {
        if (!ownsJewels) {
            SwitchOff(Format(RedPointPath::IntensifyFuse, slot->allEquipType));
        } else if (EquipTools::GetEquipUse(slot->allEquipType)) {
            MarkSockets(slot->allEquipType);
        }
    }
}

}  // namespace

void EquipManager::Redpoint(bool isAdd, const std::vector<std::string>& path) {
    if (LoadingManager::Instance().curScene != SceneType::MainScene) return;
    for (const std::string& pattern : path) {
        if (pattern == RedPointPath::IntensifyRecoin) SwitchOff(pattern);
        if (pattern == RedPointPath::EquipCombine && IsUnlocked(unlock::kCombineJewels)) ApplyCombineRule();
    }
    // Level and inlay patterns count only in first place and the star pattern only in second, so
    // the Refresh methods must keep their order, and `path` must not be empty.
    if (path.at(0) == RedPointPath::IntensifyLv) {
        ApplyLevelRule(isAdd);
    } else if (path.at(0) == RedPointPath::IntensifyFuse) {
        // The combine rule already ran in the loop above, so a locked inlay feature does not hold
        // it back.
        if (!IsUnlocked(unlock::kInlay)) return;
        ApplyInlayRule();
    }
    if (Count(path) > 1 && path.at(1) == RedPointPath::IntensifyStar && IsUnlocked(unlock::kStars))
        ApplyStarRule(isAdd);
}

void EquipManager::RefreshLevelDots(bool isAdd) { Redpoint(isAdd, {RedPointPath::IntensifyLv}); }

void EquipManager::RefreshStarDots(bool isAdd) {
    Redpoint(isAdd, {RedPointPath::IntensifyRecoin, RedPointPath::IntensifyStar});
}

void EquipManager::RefreshJewelDots() { Redpoint(true, {RedPointPath::IntensifyFuse, RedPointPath::EquipCombine}); }

void EquipManager::RefreshAllDots() {
    RefreshLevelDots();
    RefreshStarDots();
    RefreshJewelDots();
}

// Spending can only switch level dots off; earning can also light them.
void EquipManager::OnMoney(std::int64_t /*money*/, bool grew) { RefreshLevelDots(grew); }

void EquipManager::OnGems(int /*gems*/, bool grew) { RefreshStarDots(grew); }

// The player's level caps the slots in ApplyLevelRule, so a new level needs the level dots redone,
// just as entering the main scene does.
void EquipManager::OnLevel(int /*level*/) { OnEnterMain(); }

void EquipManager::OnEnterMain() {
    RefreshLevelDots();
    RefreshJewelDots();
}

void EquipManager::OnGetEquip(Shared<BaseSubclassType> /*group*/, Shared<EquipInfos> item) {
    // Of the items not worn, the rules look only at jewels, so other finds need no refresh.
    if (item->IsJewel()) RefreshJewelDots();
}

void EquipManager::OnUnlock(std::string key) {
    if (key == unlock::kStars) RefreshStarDots();
}

}  // namespace game
