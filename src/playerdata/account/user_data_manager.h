#pragma once

#include "engine/core/calendar.h"
#include "foundation/singletons/base_singlton.h"
#include "playerdata/account/ephemeral_data.h"
#include "playerdata/account/user_data_tools.h"
#include "playerdata/account/user_info.h"
#include "playerdata/account/user_persisten.h"
#include "playerdata/props/user_prop_info.h"

namespace game {

/// Owns the player's data, and loads it on first use. That needs the saved record and the start-up tables.
class UserDataManager : public BaseSinglton<UserDataManager> {
public:
    void Init() override;

    /// The hero's totals from the worn equipment.
    static UserInfo GetUserData();
    /// `time1` less `time2`, in seconds.
    static std::int64_t TimeDifference(const DateTime& time1, const DateTime& time2);

    bool isInstance = false;  ///< Everything is loaded.
    Shared<UserPersisten> saveData = MakeShared<UserPersisten>();
    Shared<EphemeralData> ephemeralData = MakeShared<EphemeralData>();
    Shared<UserPropInfo> userPropInfo = MakeShared<UserPropInfo>();
    UserDataTools userDataTools;
};

// Short ways to the holder's records: `Account().UseMoney(price, UseMoneyTo::Telent, true)`.

inline UserPersisten& Account() { return *UserDataManager::Instance().saveData; }
inline EphemeralData& Ephemeral() { return *UserDataManager::Instance().ephemeralData; }
inline UserPropInfo& Props() { return *UserDataManager::Instance().userPropInfo; }

}  // namespace game
