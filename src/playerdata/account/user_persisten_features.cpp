/*
 * Fills the account's feature records with one LoadInto call apiece, as the first half of
 * InitData.
 */
#include "playerdata/account/user_persisten.h"
#include "progression/abilities/bizarrerie_data.h"
#include "progression/achievements/achievement_data.h"
#include "progression/seven_days/activity_7_days_data.h"
#include "progression/sign_in/signin_data.h"
#include "progression/theme_event/activity_theme_data.h"
#include "shop/battle_pass/war_makes_data.h"
#include "shop/funds/grow_up_fund_data.h"
#include "shop/funds/value_fund_data.h"
#include "shop/store/stor_data.h"

namespace game {

void UserPersisten::LoadFeatureRecords() {
    LoadInto(makesData);
    LoadInto(achievementData);
    LoadInto(storData);
    LoadInto(signinData);
    LoadInto(bizarrerieData);
    LoadInto(valueFundData);
    LoadInto(growUpFundData);
    LoadInto(ActivityThemeData);
    // A record without a line here stays unloaded, as HallowmasData does, so a new feature needs
    // both its member and a call.
    LoadInto(Activity7DaysData);
}

}  // namespace game
