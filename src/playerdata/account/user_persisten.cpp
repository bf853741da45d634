/*
 * Holds the account's balances, level and experience, and writes them through to the save as they
 * change. `InitData` reads the saved values and puts them through the same setters as later
 * changes, so listeners hear of them at loading too. The `Use` methods check the balance first and
 * leave it alone when it falls short. The counters at the end have no member behind them and are
 * read from the save at each call.
 */
#include "playerdata/account/user_persisten.h"

#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "foundation/util/game_frame_tools.h"
#include "level/loading/loading_manager.h"
#include "playerdata/account/user_data_info_config.h"
#include "progression/achievements/achievent_config.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "services/analytics/track_data_manager.h"
#include "services/sdk/sdk_manager.h"
#include "shop/battle_pass/war_makes_data.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

using Save = SaveDataManager;

// These strings are the keys in the player's save. Under a changed key the old value is no longer
// found, and loading falls back on the member's default.
constexpr const char* kLevelKey = "UserLevel";
constexpr const char* kXpKey = "UserXP";
constexpr const char* kMoneyKey = "UserMoney";
constexpr const char* kDiamondKey = "UserDiamond";
constexpr const char* kGemKey = "UserGem";
constexpr const char* kCultivationKey = "UserCultivation";
constexpr const char* kTalentEnergyKey = "UserTalentEnergy";
constexpr const char* kAwakenStoneKey = "UserAwakenStone";
constexpr const char* kMpKey = "UserMp";

constexpr int kGoldShortfallMode = 1;
constexpr float kLobbyLevelUpDelay = 0.2f;

// The level must have a row in the table, as the result of the lookup is used unchecked.
int XpToLeave(int level) { return ContentHelp::FindDicUserDataInfoConfig(level)->nextXp; }

void ShowLevelUps(int count) {
    // `count` is captured by value because in the lobby the window opens after this function has
    // returned.
    const auto open = [count] { UIManager::OpenUIWindow("UserXpLevelAwardWindow", nullptr, true, {count}); };
    if (LoadingManager::Instance().curScene == SceneType::MainScene) {
        MyTimeManager::AddTimeTask(kLobbyLevelUpDelay, open);
    } else {
        open();
    }
}

/// Whether the balance covers the price; if not, it may say so in a tip.
bool Covers(int balance, int count, bool showMessage, int shortfallText) {
    // A balance equal to the price is enough and may be spent down to 0.
    if (balance >= count) return true;
    if (showMessage) EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(shortfallText));
    return false;
}

}  // namespace

void UserPersisten::InitData() {
    // Called for its effect: the first run stamps the registration time.
    Regtime();
    // Comes before the setters, as `SetUserMp` can write to `makesData` and `SetUserLevel` reports
    // to achievements and the seven-day activity.
    LoadFeatureRecords();
    SetUserMp(Save::GetInt(kMpKey, userMp));
    // The level goes in before the experience, because `SetUserXP` measures it against the current
    // level and could otherwise grant level-ups by the wrong row.
    SetUserLevel(Save::GetInt(kLevelKey, userLevel));
    SetUserXP(Save::GetInt(kXpKey, userXP));
    SetUserMoney(Save::GetLong(kMoneyKey, userMoney));
    SetUserDiamond(Save::GetInt(kDiamondKey, userDiamond));
    SetUserGem(Save::GetInt(kGemKey, userGem));
    SetUserCultivation(Save::GetInt(kCultivationKey, userCultivation));
    SetUserTalentEnergy(Save::GetInt(kTalentEnergyKey, m_UserTalentEnergy));
    SetUserAwakenStone(Save::GetInt(kAwakenStoneKey, m_UserAwakenStone));
}

// Caps the level, and reports the level reached rather than the gain. It doesn't broadcast
// `UserLevel`; `SetUserXP` does so for each step, and `UserDataManager::Init` after loading.
void UserPersisten::SetUserLevel(int value) {
    userLevel = std::min(value, iUserMaxLevel);
    EventCenter::Broadcast(MyEventType::Achievement, achievement_chain::kAccountLevel, userLevel, false, false);
    EventCenter::Broadcast(MyEventType::Activity7Days, seven_days_task::kAccountLevel, userLevel, false, false);
    Save::SetInt(kLevelKey, userLevel);
}

// Takes the experience held within the current level, not a lifetime total, and carries any
// surplus over. If two levels take 100 and 150, a value of 270 passes both and leaves 20. Each
// level's `nextXp` must be above 0, or the loop would not end.
void UserPersisten::SetUserXP(int value) {
    userXP = value;
    int levelUps = 0;
    // At the top level this still counts level-ups, and they are still rewarded.
    while (userXP >= XpToLeave(UserLevel())) {
        // Subtracted before the level rises, since `XpToLeave` is asked for the level being left.
        userXP -= XpToLeave(UserLevel());
        SetUserLevel(UserLevel() + 1);
        ++levelUps;
        EventCenter::Broadcast(MyEventType::UserLevel, UserLevel());
    }
    // One window covers the whole run of level-ups, so it waits for the end of the loop.
    if (levelUps > 0) ShowLevelUps(levelUps);
    // Only the remainder is saved. The levels were already saved, step by step, in `SetUserLevel`.
    Save::SetInt(kXpKey, userXP);
    EventCenter::Broadcast(MyEventType::UserXP, userXP);
}

void UserPersisten::SetUserMoney(std::int64_t value) {
    // `std::exchange` stores the new balance and returns the old one for the comparison, so `grew`
    // is false for an unchanged balance as well as for a smaller one.
    const bool grew = std::exchange(userMoney, value) < value;
    // Saved before the broadcast, so a listener that reads the save finds the new balance.
    Save::SetLong(kMoneyKey, value);
    EventCenter::Broadcast(MyEventType::UserMoney, value, grew);
}

void UserPersisten::SetUserDiamond(int value) {
    userDiamond = value;
    Save::SetInt(kDiamondKey, value);
    EventCenter::Broadcast(MyEventType::UserDiamond, value);
}

void UserPersisten::SetUserGem(int value) {
    const bool grew = std::exchange(userGem, value) < value;
    Save::SetInt(kGemKey, value);
    EventCenter::Broadcast(MyEventType::UserGem, value, grew);
}

void UserPersisten::SetUserCultivation(int value) {
    userCultivation = value;
    Save::SetInt(kCultivationKey, value);
    EventCenter::Broadcast(MyEventType::UserCultivation, value);
}

void UserPersisten::SetUserTalentEnergy(int value) {
    m_UserTalentEnergy = value;
    Save::SetInt(kTalentEnergyKey, value);
    EventCenter::Broadcast(MyEventType::UserTalentEnergy, value);
}

void UserPersisten::SetUserAwakenStone(int value) {
    m_UserAwakenStone = value;
    Save::SetInt(kAwakenStoneKey, value);
    EventCenter::Broadcast(MyEventType::UserAwakenStone, value);
}

void UserPersisten::SetUserMp(int value) {
    // A drop in stamina is added to the battle pass's count: going from 30 to 25 adds 5. This must
    // run before `userMp` is overwritten. While `isTheFirst` is set nothing is counted, so loading
    // a balance below the default doesn't pass for spending.
    if (!isTheFirst && value < userMp) makesData->SetWarMp(makesData->WarMp() + userMp - value);
    isTheFirst = false;
    userMp = value;
    Save::SetInt(kMpKey, value);
    // `EphemeralData::MpRecover` listens to this and starts the recovery timer when stamina is
    // below its maximum.
    EventCenter::Broadcast(MyEventType::UserMp, value);
}

void UserPersisten::AddMoney(std::int64_t count, MoneyFrom from) {
    SetUserMoney(userMoney + count);
    SDKManager::TrackDataMgr->AddMoney(count, from);
}

void UserPersisten::AddDiamond(int count, DiamondFrom from) {
    SetUserDiamond(userDiamond + count);
    // Only this source counts as a recharge, and listeners get the amount added, not the new
    // balance.
    if (from == DiamondFrom::Store_1) EventCenter::Broadcast(MyEventType::RechargeDiamonds, count);
    SDKManager::TrackDataMgr->AddDiamond(count, from);
}

// Returns whether the price was paid. On false nothing has changed, so a caller must hand out
// goods only on true.
bool UserPersisten::UseMoney(std::int64_t count, UseMoneyTo to, bool showMessage) {
    if (userMoney < count) {
        // The window is told how much is lacking: a price of 500 against 320 gives 180.
        const std::int64_t missing = count - userMoney;
        if (showMessage) UIManager::OpenUIWindow("BuyGoldsUIWindow", nullptr, true, {kGoldShortfallMode, missing});
        return false;
    }
    SetUserMoney(userMoney - count);
    SDKManager::TrackDataMgr->UseMoney(count, to);
    return true;
}

bool UserPersisten::UseDiamond(int count, UseDiamondTo to, bool showMessage) {
    if (userDiamond < count) {
        if (showMessage) UIManager::OpenUIWindow("BuyDiamUIWindow");
        return false;
    }
    SetUserDiamond(userDiamond - count);
    // Carries the amount spent, whereas the event from `SetUserDiamond` carries the balance that
    // is left.
    EventCenter::Broadcast(MyEventType::UseDiamonds, count);
    SDKManager::TrackDataMgr->UseDiamond(count, to);
    return true;
}

bool UserPersisten::UseMP(int count, bool showMessage) {
    if (userMp < count) {
        if (showMessage) UIManager::OpenUIWindow("BuyPowerUIWindow");
        return false;
    }
    // Going through the setter also adds the points to the battle pass's count and lets recovery
    // start.
    SetUserMp(userMp - count);
    return true;
}

bool UserPersisten::UseGem(int count, UseGemFrom, bool showMessage) {
    // `Covers` shows the tip itself, so a refusal needs nothing more here. Cultivation, talent
    // energy and awaken stones are spent in the same way.
    if (!Covers(userGem, count, showMessage, text::kNotEnoughGems)) return false;
    SetUserGem(userGem - count);
    return true;
}

bool UserPersisten::UseCultivation(int count, bool showMessage) {
    if (!Covers(userCultivation, count, showMessage, text::kNotEnoughCultivation)) return false;
    SetUserCultivation(userCultivation - count);
    return true;
}

bool UserPersisten::UseTalentEnergy(int count, bool showMessage) {
    if (!Covers(m_UserTalentEnergy, count, showMessage, text::kNotEnoughTalentEnergy)) return false;
    SetUserTalentEnergy(m_UserTalentEnergy - count);
    return true;
}

bool UserPersisten::UseAwakenStone(int count, bool showMessage) {
    if (!Covers(m_UserAwakenStone, count, showMessage, text::kNotEnoughAwakenStones)) return false;
    SetUserAwakenStone(m_UserAwakenStone - count);
    return true;
}

std::int64_t UserPersisten::Regtime() {
    // A stored 0 counts as not yet stamped. Once a time is saved, later calls return it unchanged.
    if (const std::int64_t stored = Save::GetLong("Regtime")) return stored;
    const std::int64_t now = TimeStampTimerManager::GetTimeStamp(GameFrameTools::UTC8Now());
    Save::SetLong("Regtime", now);
    return now;
}

// The member serves only as the default until a time has been saved.
std::int64_t UserPersisten::LastTime() const { return Save::GetLong("LastTime", lastTime); }

void UserPersisten::SetLastTime(std::int64_t value) {
    lastTime = value;
    Save::SetLong("LastTime", value);
}

// From here on, getter and setter meet only through the key string, so the two must stay the same.
bool UserPersisten::IsFirstTopUp() const { return Save::GetBool("IsFirstTopUp"); }
void UserPersisten::SetIsFirstTopUp(bool value) { Save::SetBool("IsFirstTopUp", value); }

int UserPersisten::CurrentResetDay() const { return Save::GetInt("CurrentResetDay"); }
void UserPersisten::SetCurrentResetDay(int value) { Save::SetInt("CurrentResetDay", value); }

int UserPersisten::PayCount() const { return Save::GetInt("PayCount"); }
void UserPersisten::SetPayCount(int value) { Save::SetInt("PayCount", value); }

float UserPersisten::PayTotal() const { return Save::GetFloat("PayTotal"); }
void UserPersisten::SetPayTotal(float value) { Save::SetFloat("PayTotal", value); }

// Kept under its own key, apart from `PayTotal`; setting one doesn't move the other.
float UserPersisten::PayTotal_NoSale() const { return Save::GetFloat("PayTotal_NoSale"); }
void UserPersisten::SetPayTotal_NoSale(float value) { Save::SetFloat("PayTotal_NoSale", value); }

int UserPersisten::ADRewardTimes() const { return Save::GetInt("ADRewardTimes"); }
void UserPersisten::SetADRewardTimes(int value) { Save::SetInt("ADRewardTimes", value); }

int UserPersisten::ADShowTimes() const { return Save::GetInt("ADShowTimes"); }
void UserPersisten::SetADShowTimes(int value) { Save::SetInt("ADShowTimes", value); }

}  // namespace game
