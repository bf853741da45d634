/*
 * Runs the sign-in cycle on saved slots: a new day opens at most one day, together with the bonus
 * its table row names, and a claim clears the way for the next. The NewDay event leads to
 * SetSignin, which restarts a finished cycle, opens the day and redraws the dialog if its window
 * is on top. The dialog reports claims through SetAward. IsMaySignin both tests for waiting
 * rewards and switches the red dot, so SetSignin and SetAward call it after changing the slots.
 */
#include "progression/sign_in/signin_data.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/date_time_tools.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/sign_in/signin_dialog.h"
#include "progression/unlocks/unlock_manager.h"
#include "ui/windows/top_window.h"

namespace game {

REGISTER_ROW(EateryPropInfo);

namespace {

constexpr int kDaysPerCycle = 30;
constexpr int kBonusCount = 4;

}  // namespace

void EateryPropInfo::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    type = static_cast<ItemType>(row.Int(1));
    dropType = row.Text(2);
    num = row.Int(3);
    additional = row.Int(4);
}

void SigninData::Describe(Fields& fields) {
    fields("signin", signin);
    fields("additionalSignin", additionalSignin);
    fields("signinCount", signinCount);
    fields("isSignin", isSignin);
    fields("signinNum", signinNum);
    fields("signinTime", signinTime);
}

void SigninData::Init() {
    // Only an empty list is sized, so slots that are already there keep their state.
    if (signin.empty()) signin.resize(kDaysPerCycle);
    if (additionalSignin.empty()) additionalSignin.resize(kBonusCount);
    EventCenter::Addlistener(MyEventType::NewDay, this, &SigninData::OnNewDay);
    EventCenter::Addlistener(MyEventType::UnlockEvent, this, &SigninData::OnUnlock);
}

void SigninData::OnUnlock(std::string key) {
    // IsMaySignin leaves the red dot alone while the feature is locked, so the dot has to be set
    // at the unlock.
    if (key == unlock::kSignin) IsMaySignin();
}

bool SigninData::SetSignin() {
    // A full cycle restarts only when IsMaySignin finds nothing waiting; with day 30 open and
    // unclaimed, neither branch runs. After a restart the next branch can open day 1 in the same
    // call.
    if (!IsMaySignin() && signinNum >= kDaysPerCycle) {
        signinNum = 0;
        ClearData(signin);
        ClearData(additionalSignin);
    }
    if (isSignin && signinNum < kDaysPerCycle) {
        // Still the count before this day, hence its index: with 4 days open, slot 4 is day 5.
        signin.at(signinNum).isMaySignin = true;
        SetSigninNum(signinNum + 1);
        isSignin = false;
    }
    IsMaySignin();
    SetData();
    if (IsTopWindow(UIType::Normal, "SigninWindow")) SigninDialog::Instance()->UpdateItem();
    return true;
}

void SigninData::SetSigninNum(int value) {
    signinNum = value;
    signinTime = TimeStampTimerManager::GetTimeStamp();
    // The count is also the id of the day's row. An `additional` of 1002 opens bonus slot 1; 0
    // ends here.
    const int bonusId = ContentHelp::FindDicEateryPropInfoContent(value)->additional;
    if (bonusId < EateryPropInfo::kFirstBonusId) return;
    const Shared<EateryPropInfo> bonus = ContentHelp::FindDicEateryPropInfoContent(bonusId);
    additionalSignin.at(bonus->Id - EateryPropInfo::kFirstBonusId).isMaySignin = true;
}

bool SigninData::IsMaySignin() const {
    if (!UnlockManager::Instance().GetIsUnlock(unlock::kSignin)) return false;
    const bool isWaiting = std::ranges::any_of(signin, &Signin::IsClaimable) ||
                           std::ranges::any_of(additionalSignin, &Signin::IsClaimable);
    RedPointManager::Instance().SetPoint(RedPointPath::Signin, isWaiting);
    return isWaiting;
}

void SigninData::SetAward(int index, bool isDay) {
    if (Signin& slot = (isDay ? signin : additionalSignin).at(index); slot.IsClaimable()) slot.isGetAward = true;
    IsMaySignin();
    isSignin = true;
    ++signinCount;
    SetData();
}

void SigninData::ClearData(std::vector<Signin>& list) { std::ranges::fill(list, Signin()); }

bool SigninData::TimeMaySignin() const {
    const DateTime now = DateTimeTools::Now();
    const DateTime last = DateTime::Utc(signinTime);
    return now.year > last.year || now.month > last.month || now.day > last.day;
}

// Leaves a full cycle with nothing waiting, so the next SetSignin empties both lists.
void SigninData::TestSetData() {
    SetSigninNum(kDaysPerCycle);
    const Signin claimed{.isMaySignin = true, .isGetAward = true};
    std::ranges::fill(signin, claimed);
    std::ranges::fill(additionalSignin, claimed);
    SetData();
}

}  // namespace game
