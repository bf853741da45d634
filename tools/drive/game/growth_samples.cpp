/*
 * Registers samples for the windows about levels, fashion, time away, talents and awakening. The
 * first three only return fixed values. The last two change the account's progress first, through
 * the same managers that the game uses, and do so only as far as the window needs.
 */
#include "drive/game/window_samples.h"
#include "foundation/types/fashion_types.h"
#include "level/dungeon/global_data.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/abilities/bizarrerie_ability_dialog.h"
#include "progression/abilities/bizarrerie_ability_manager.h"
#include "progression/talents/talent_dialog.h"
#include "ui/windows/ui_manager.h"

namespace game::drive {
namespace {

// 4 hours 25 minutes, which makes 15,900 seconds.
constexpr std::int64_t kSampleSecondsAway = 4 * 60 * 60 + 25 * 60;
constexpr int kSamplePotions = 3;

Args SampleLevelsGained() { return {2}; }
Args SampleTrial() { return {EMFashion::死神}; }
Args SampleTimeAway() { return {kSampleSecondsAway}; }

/// Enough levels for a reset to be on offer.
Args SampleTalents() {
    GlobalData& talents = GlobalData::Instance();
    while (talents.AddTalentCount() < TalentDialog::resetNulockLevel) {
        // The division moves on to the next talent once one is full: if maxLevel were 10, counts 0
        // to 9 would go to talent 0 and 10 to 19 to talent 1.
        talents.AddTalentLevel(talents.AddTalentCount() / TalentDialog::maxLevel);
    }
    return {};
}

/// Fills the grade, and opens the realm's window for it to stand on.
Args SampleAwakening() {
    BizarrerieAbilityManager& realm = BizarrerieAbilityManager::Instance();
    while (!realm.GetMayAwakening(realm.GetConfig())) realm.Upgrade(true, 1);
    // Read after the loop, since the price belongs to the grade that the upgrades ended on.
    const int stones = realm.GetConfig()->consume2;
    Account().SetUserAwakenStone(std::max(Account().UserAwakenStone(), stones));
    if (!Props().GetInfo(ItemTools::YaoJi4)) Props().SetPropInfo(ItemTools::YaoJi4, kSamplePotions);
    UIManager::OpenUIWindow<BizarrerieAbilityUIWindow>();
    // Comes after the window is opened, because it dereferences the dialog's instance.
    BizarrerieAbilityDialog::Instance()->AfterShow();
    return {stones};
}

AT_STARTUP(AddWindowSample("UserXpLevelAwardWindow", SampleLevelsGained));
AT_STARTUP(AddWindowSample("FashionTryOnWindow", SampleTrial));
AT_STARTUP(AddWindowSample("OffLineUIWindow", SampleTimeAway));
AT_STARTUP(AddWindowSample("TalentResetUIWindow", SampleTalents));
AT_STARTUP(AddWindowSample("AwakenUIWindow", SampleAwakening));

}  // namespace
}  // namespace game::drive
