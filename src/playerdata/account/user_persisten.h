#pragma once

#include "foundation/types/currency_sources.h"
#include "playerdata/account/chapter.h"
#include "playerdata/save/user_persisten_base.h"

namespace game {

class AchievementData;
class Activity7DaysData;
class ActivityThemeData;
class BizarrerieData;
class GrowUpFundData;
class HallowmasData;
class SigninData;
class StorData;
class ValueFundData;
class WarMakesData;

/// What gems were spent on.
enum class UseGemFrom { AdvancedEquip };

/// The player's account: level, currencies, stamina, chapter progress, counters and the features' records.
/// Every setter stores its value at once, and none clamps below zero: spend with the `Use` operations.
class UserPersisten : public UserPersistenBase {
public:
    static constexpr int iUserMaxLevel = 200;

    /// Loads the features' records and then the balances.
    void InitData();

    // Level and balances. Each setter broadcasts the event of its name, except that of the level.

    int UserLevel() const { return std::min(userLevel, iUserMaxLevel); }
    void SetUserLevel(int value);
    int UserXP() const { return userXP; }
    /// Turns as much as it can into levels, and opens the level-up window if there were any.
    void SetUserXP(int value);
    std::int64_t UserMoney() const { return userMoney; }
    void SetUserMoney(std::int64_t value);
    int UserDiamond() const { return userDiamond; }
    void SetUserDiamond(int value);
    int UserGem() const { return userGem; }
    void SetUserGem(int value);
    int UserCultivation() const { return userCultivation; }
    void SetUserCultivation(int value);
    int UserTalentEnergy() const { return m_UserTalentEnergy; }
    void SetUserTalentEnergy(int value);
    int UserAwakenStone() const { return m_UserAwakenStone; }
    void SetUserAwakenStone(int value);
    /// Stamina.
    int UserMp() const { return userMp; }
    /// A decrease counts towards the battle pass.
    void SetUserMp(int value);

    void AddMoney(std::int64_t count, MoneyFrom from);
    void AddDiamond(int count, DiamondFrom from);

    // Spending. Each returns false and takes nothing if the balance is too small; with `showMessage` it then offers
    // a purchase or shows a tip.

    bool UseMoney(std::int64_t count, UseMoneyTo to, bool showMessage);
    bool UseDiamond(int count, UseDiamondTo to, bool showMessage);
    bool UseGem(int count, UseGemFrom from, bool showMessage);
    bool UseMP(int count, bool showMessage);
    bool UseCultivation(int count, bool showMessage);
    bool UseTalentEnergy(int count, bool showMessage);
    bool UseAwakenStone(int count, bool showMessage);

    // Times, in Unix seconds, and counters

    /// When the account was made, eight hours ahead. The first read stores it.
    std::int64_t Regtime();
    /// When stamina last came back.
    std::int64_t LastTime() const;
    void SetLastTime(std::int64_t value);
    bool IsFirstTopUp() const;
    void SetIsFirstTopUp(bool value);
    /// The day of the month of the last daily reset.
    int CurrentResetDay() const;
    void SetCurrentResetDay(int value);
    int PayCount() const;
    void SetPayCount(int value);
    float PayTotal() const;
    void SetPayTotal(float value);
    float PayTotal_NoSale() const;
    void SetPayTotal_NoSale(float value);
    int ADRewardTimes() const;
    void SetADRewardTimes(int value);
    int ADShowTimes() const;
    void SetADShowTimes(int value);

    // Chapters. An index counts from 0.

    /// Builds the chapter list from its asset and the saved progress, and selects the chapter to offer.
    void LoadLevleData();
    /// Copies the saved progress into the list.
    void GetData();
    /// Stores a chapter's progress.
    void SetChapterData(int index);
    const std::vector<Chapter>& chapterDatas() const { return levelData->chapterDatas; }
    /// The first chapter that is unlocked and not passed, or else the last in play.
    Chapter GetLockMaxLevel() const;
    /// The levels passed in all unlocked chapters, each of which counts for at least one.
    int GetPassAllLevelNum() const;
    /// How much of the reward `name` gathers in `time` seconds away, at the player's progress.
    int GetOffLineAwardNum(int time, const std::string& name) const;

    Shared<LevelData> levelData;
    Shared<WarMakesData> makesData;
    Shared<AchievementData> achievementData;
    Shared<StorData> storData;
    Shared<SigninData> signinData;
    Shared<BizarrerieData> bizarrerieData;
    Shared<ValueFundData> valueFundData;
    Shared<GrowUpFundData> growUpFundData;
    Shared<game::HallowmasData> HallowmasData;  ///< Never loaded.
    Shared<game::ActivityThemeData> ActivityThemeData;
    Shared<game::Activity7DaysData> Activity7DaysData;

private:
    void LoadFeatureRecords();

    int userLevel = 1;
    int userXP = 0;
    std::int64_t userMoney = 300;
    int userDiamond = 0;
    int userGem = 0;
    int userCultivation = 0;
    int m_UserTalentEnergy = 0;
    int m_UserAwakenStone = 0;
    bool isTheFirst = true;  ///< Stamina has not been loaded yet.
    int userMp = 30;
    std::int64_t lastTime = 0;
};

}  // namespace game
