#pragma once

#include <vector>

#include "foundation/tables/base_content.h"
#include "foundation/types/item_type.h"
#include "foundation/types/reward_slot.h"
#include "playerdata/save/user_persisten_base.h"

namespace game {

/// A reward of the sign-in: that of the day `Id`, or a bonus.
class EateryPropInfo : public BaseContent {
public:
    static constexpr int kFirstBonusId = 1001;

    void FormatTxtData(const RowData& row) override;

    bool IsBonus() const { return Id >= kFirstBonusId; }

    ItemType type = ItemType::None;
    std::string dropType;  ///< The item's name.
    int num = 0;
    int additional = 0;  ///< Of a day: the bonus that opens with it, or 0. Of a bonus: the day on its label.
};

/// The saved state of the daily sign-in: a cycle of days, of which a new day opens the next only after a claim.
class SigninData : public UserPersistenBase {
public:
    using Signin = RewardSlot;

    std::string KEY() const override { return "SigninInfo"; }
    void Describe(Fields& fields) override;
    void Init() override;

    /// The step of a new day. Always true.
    bool SetSignin();
    /// Whether something can be claimed; switches the red dot. False, and no more, while the feature is locked.
    bool IsMaySignin() const;
    /// Counts a claim, and marks that day's slot, or else that bonus's. The caller grants the reward.
    void SetAward(int index, bool isDay);
    static void ClearData(std::vector<Signin>& list);

    /// The days opened in this cycle.
    int SigninNum() const { return signinNum; }
    /// Also notes the time, and opens that day's bonus.
    void SetSigninNum(int value);
    /// When the last day was opened.
    std::int64_t SigninTime() const { return signinTime; }
    void SetSigninTime(std::int64_t value) { signinTime = value; }
    /// The claims of all cycles.
    int SigninCount() const { return signinCount; }
    const std::vector<Signin>& M_Signins() const { return signin; }
    const std::vector<Signin>& M_AdditionalSignin() const { return additionalSignin; }

    /// Whether today's year, month or day, each on its own, is above that of `SigninTime` in UTC.
    bool TimeMaySignin() const;
    /// For developers: a whole cycle, claimed.
    void TestSetData();

private:
    void OnNewDay() { SetSignin(); }
    void OnUnlock(std::string key);

    std::vector<Signin> signin;
    std::vector<Signin> additionalSignin;
    int signinCount = 0;
    bool isSignin = true;  ///< There has been a claim since the last day was opened.
    int signinNum = 0;
    std::int64_t signinTime = 0;
};

}  // namespace game
