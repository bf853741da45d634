/*
 * Loads the player's records in the order they depend on each other, and adds up what the worn
 * equipment gives the hero.
 */
#include "playerdata/account/user_data_manager.h"

#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/events/event_center.h"
#include "foundation/time/date_time_tools.h"

namespace game {

namespace {

// The attributes that the base list decides: health, defence, attack, attack speed and attack percentage.
constexpr int kFirstBaseAttribute = 10001;
constexpr int kLastBaseAttribute = 10005;

}  // namespace

void UserDataManager::Init() {
    if (isInstance) return;
    Object()->KeepAcrossScenes();
    saveData->InitData();
    // Has to follow the saved data, since it works out stamina from the saved balance and time.
    ephemeralData->InitData();
    EventCenter::Broadcast(MyEventType::UserLevel, saveData->UserLevel());
    userPropInfo = SaveDataManager::GetObject(UserPropInfo::kSaveKey, MakeShared<UserPropInfo>());
    isInstance = true;
}

UserInfo UserDataManager::GetUserData() {
    UserInfo totals;
    EquipLines lines = EquipManager::Instance().GetUseAllInfo();
    for (const auto& line : lines) totals.Apply(line->dataentryTxt->Id, line->value);

    // The first pass takes in all lines; attack is then cleared and built again from the base
    // list. Order counts there: attack 200 followed by 10 percent gives 220, while the percentage
    // first would raise 0 and then be replaced by 200.
    totals.atk = 0;
    for (const auto& line : EquipTools::GetBaseDataItem(lines)) {
        const int id = line->dataentryTxt->Id;
        if (id >= kFirstBaseAttribute && id <= kLastBaseAttribute) totals.Apply(id, line->value);
    }
    return totals;
}

std::int64_t UserDataManager::TimeDifference(const DateTime& time1, const DateTime& time2) {
    return DateTimeTools::SecondsBetween(time2, time1);
}

}  // namespace game
