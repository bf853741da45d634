/*
 * Registers two event windows whose samples make sure that the account's records hold totals
 * before the window opens. Both return no values.
 */
#include "drive/game/window_samples.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/halloween/hallowmas_data.h"
#include "progression/theme_event/activity_theme_data.h"

namespace game::drive {

namespace {

/// Enough for the first tier of each ladder.
void SeedTotals(DiamondEventData& record) {
    // Only a total of zero is added to, so progress already on the account stays as it is.
    if (record.RechargeDiamsNum() == 0) record.AddRechargeNum(300);
    if (record.UseDiamsNum() == 0) record.AddUseDiamsNum(200);
}

Args SampleThemeEvent() {
    SeedTotals(*Account().ActivityThemeData);
    return {};
}

Args SampleHalloween() {
    // The record may not be there yet, and the next line dereferences it.
    if (!Account().HallowmasData) UserPersistenBase::LoadInto(Account().HallowmasData);
    SeedTotals(*Account().HallowmasData);
    return {};
}

AT_STARTUP(AddWindowSample("ActivityThemeUIWindow", SampleThemeEvent));
AT_STARTUP(AddWindowSample("HallowmasUIWindow", SampleHalloween));

}  // namespace

}  // namespace game::drive
