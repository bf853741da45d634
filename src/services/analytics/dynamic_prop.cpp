/*
 * Builds the properties that describe the player at the moment of the call, from the account, the
 * equipment and the current level in TrackDataManager. Apart from the registration time, the
 * values are read anew at each call.
 */
#include "services/analytics/dynamic_prop.h"

#include "engine/platform/device.h"
#include "equipment/manager/equip_manager.h"
#include "foundation/startup/game_init.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "services/analytics/track_data_manager.h"

namespace game {

Json DynamicProp::GetDynamicSuperProperties() {
    // The cast cuts the fraction off, so 59.9 gives 59.
    const auto online = static_cast<int>(Calendar::Now() - TrackDataManager::StartGameTime);
    Json properties = Json::Object({{"online_time", online}, {"versioncode", Device::AppVersion()}});
    // Before the configuration is loaded, the account is not touched and only the two values above
    // are returned.
    if (!GameInit::IsLoadConfigComplete()) return properties;

    UserPersisten& account = Account();
    // Formatted at the first call that gets here and then reused, so a later change of Regtime
    // does not show.
    if (!regtime) regtime = AnalyticsTimeText(TimeStampTimerManager::GetDateTime(account.Regtime()));
    properties["regtime"] = *regtime;
    properties["cion"] = account.UserMoney();
    properties["gem"] = account.UserDiamond();
    properties["level"] = account.UserLevel();
    properties["energy"] = account.UserMp();
    properties["power"] = EquipManager::Instance().AllPower();
    properties["baoshi"] = account.UserGem();
    properties["juexingshi"] = account.UserAwakenStone();
    properties["rewardtimes"] = account.ADRewardTimes();
    properties["rechargetimes"] = account.PayCount();
    properties["rechargeamount"] = account.PayTotal();
    properties["curLevel"] = TrackDataManager::CurLevel;
    properties["curChapter"] = TrackDataManager::CurChapter;
    properties["curDifficulty"] = EnumName(TrackDataManager::CurDifficulty);
    return properties;
}

}  // namespace game
