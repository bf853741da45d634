/*
 * Checks the records behind the seven-day tasks, achievements, sign-in and timed events, without
 * their windows. Progress arrives mostly as broadcast events, the records update their entries,
 * and the red points follow from what can be claimed, so many tests report, claim and then look at
 * a dot. Older saves are imitated by storing a JSON text before the account's record is used. Time
 * is imitated by moving a record's start time and running its Init again, not by moving the clock.
 */
#include <cstdlib>

#include "foundation/time/date_time_tools.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "playerdata/account_fixture.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievent_config.h"
#include "progression/halloween/hallowmas_data.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "progression/seven_days/activity_7_days_data.h"
#include "progression/sign_in/signin_data.h"
#include "progression/theme_event/activity_theme_data.h"
#include "progression/unlocks/unlock_manager.h"

namespace game {
namespace {

class EventRecords : public AccountFixture {
protected:
    static bool IsLit(const std::string& path) { return RedPointManager::Instance().CheckPoint(path); }
    static std::int64_t Now() { return TimeStampTimerManager::GetTimeStamp(); }

    /// Stores a record as an earlier launch would have left it.
    template <class T>
    static void Store(const std::string& json) {
        // The text goes through a real object, so fields it leaves out are stored with their
        // initial values.
        const Shared<T> record = FromJson<Shared<T>>(Json::Parse(json));
        record->SetData();
    }
    static void UseZoneEastOfUtc() {
        // In this POSIX form the sign is reversed: XXX-8 is a zone eight hours ahead of UTC. The C
        // library takes it up with tzset.
        setenv("TZ", "XXX-8", 1);
        tzset();
    }

    // With add the amount goes on top of the count, as for diamonds spent; without it the amount
    // is the new total, as for a level reached.
    static void ReportTask(int type, int amount, bool add, bool firstOnly = false) {
        EventCenter::Broadcast(MyEventType::Activity7Days, type, amount, add, firstOnly);
    }
    static void ReportFeat(int chain, int amount, bool add) {
        EventCenter::Broadcast(MyEventType::Achievement, chain, amount, add, false);
    }
    static Activity7DaysData& Week() { return *Account().Activity7DaysData; }
    // The id must have an entry, because the result is dereferenced at once.
    static Activity7DaysData::ActivityClaimData& Entry(const std::string& id) {
        return *Week().GetActivityClaimData(id);
    }
    // Keeps the stored order, which the realignment test compares.
    static std::vector<std::string> FeatIds() {
        std::vector<std::string> ids;
        for (const auto& feat : Account().achievementData->GetAchievements()) ids.push_back(feat->id);
        return ids;
    }
};

TEST_F(EventRecords, SevenDayTasksCountAtOnceButLightOnlyTheDaysThatHaveCome) {
    Account().LoadLevleData();
    EXPECT_EQ(Week().StartTime(), Now());
    Account().SetUserDiamond(200);
    // Spending 100 of the 200 diamonds is what counts towards the tasks, not the balance that
    // remains.
    Account().UseDiamond(100, UseDiamondTo::UnKnow, false);
    EventCenter::Broadcast(MyEventType::NewDay);
    EXPECT_TRUE(Entry("205").IsMay()) << "100 diamonds spent, a task of day 2";
    EXPECT_EQ(Entry("604").AttainNum(), 100);
    EXPECT_TRUE(IsLit("Main.Activity7Day.1"));
    EXPECT_FALSE(IsLit("Main.Activity7Day.2"));

    ReportTask(seven_days_task::kNormalChapter, 2, false);
    ReportTask(seven_days_task::kNormalChapter, 1, false);
    // The progress follows the latest total, down from 2 to 1, while the claimable mark that the 2
    // earned stays.
    EXPECT_EQ(Entry("302").AttainNum(), 1);
    EXPECT_TRUE(Entry("302").IsMay()) << "a lower report takes nothing back";
    ReportTask(seven_days_task::kDecompose, 2, true, true);
    EXPECT_EQ(Entry("203").AttainNum(), 2);
    EXPECT_EQ(Entry("704").AttainNum(), 0) << "first only";

    for (const auto& task : Activity7DaysData::TasksOf(1)) Entry(task->key).SetIsGet(true);
    EXPECT_TRUE(IsLit("Main.Activity7Day.1")) << "the big award waits";
    // The award index counts from zero, so 0 belongs to the day that TasksOf and the dot path call
    // 1. With it claimed, the parent dot goes out as well.
    Week().SetActivityBigAwardIsClaim(0);
    EXPECT_FALSE(IsLit("Main.Activity7Day"));

    // An ended event takes no more reports: the count below stays at 100 and does not become 105.
    Week().SetIsActivity7DaysEnd(true);
    ReportTask(seven_days_task::kDiamondsSpent, 5, true);
    EXPECT_EQ(Entry("604").AttainNum(), 100);
}

TEST_F(EventRecords, GoalsThatTheTablesHaveLostAreKeptAndPassedOver) {
    Store<Activity7DaysData>(R"({"ActivityClaimDatas":[{"id":"gone","isMay":true},{"id":"102","attainNum":7}]})");
    Store<AchievementData>(R"({"achievements":[{"id":"7_10301","isMay":true},{"id":"1_10201"}]})");
    // The stored entry has a progress of 7 but no claimable mark, so the mark must have been
    // worked out from the progress.
    EXPECT_TRUE(Entry("102").IsMay());
    ReportTask(seven_days_task::kChests, 1, true);
    Week().IsMayGetActivity();
    EXPECT_EQ(Entry("204").AttainNum(), 1);
    // The unknown entry keeps its place at the front and is written back with its missing fields
    // filled in.
    EXPECT_THAT(Saved("Activity7DaysData"),
                ::testing::StartsWith(R"({"ActivityClaimDatas":[{"id":"gone","isMay":true,"attainNum":0,"isGet":0},)"));

    ReportFeat(achievement_chain::kChests, 3, true);
    // 7_10301 is marked claimable but has no row in the table, so claiming everything must step
    // over it. Three chests do not complete the first tier, so that one stays too.
    AchievementManager::Instance().GetAll();
    EXPECT_EQ(Account().achievementData->GetAchievement("1_10201")->attainNum, 3);
    EXPECT_THAT(FeatIds(), ElementsAre("7_10301", "1_10201"));
    EXPECT_EQ(Count(AchievementManager::Instance().GetAchieventConfigs(1)), 1);
}

TEST_F(EventRecords, TheTimedEventsEndByUnixTimeInAnyZone) {
    // Set before the Halloween record is loaded, so an end worked out from local time would be
    // eight hours off.
    UseZoneEastOfUtc();
    UserPersistenBase::LoadInto(Account().HallowmasData);
    // Moves both start times back, as if that many seconds had passed since. The shifts add up
    // over the calls: first 7 days less an hour, then 14 days less an hour, then exactly 14 days.
    // Halloween therefore ends at 7 days and the seven-day event at 14.
    const auto relaunchAfter = [](int seconds) {
        Week().SetStartTime(Week().StartTime() - seconds);
        Account().HallowmasData->SetStartTime(Account().HallowmasData->StartTime() - seconds);
        Week().Init();
        Account().HallowmasData->Init();
    };
    relaunchAfter(7 * kSecondsPerDay - kSecondsPerHour);
    EXPECT_FALSE(Account().HallowmasData->IsHallownasEnd());
    EXPECT_EQ(Account().HallowmasData->SecondsLeft(), kSecondsPerHour);
    relaunchAfter(7 * kSecondsPerDay);
    EXPECT_TRUE(Account().HallowmasData->IsHallownasEnd());
    EXPECT_EQ(Account().HallowmasData->SecondsLeft(), 0);
    EXPECT_FALSE(Week().IsActivity7DaysEnd());
    relaunchAfter(kSecondsPerHour);
    EXPECT_TRUE(Week().IsActivity7DaysEnd());

    // Diamonds spent after the end are not counted.
    Account().HallowmasData->AddUseDiamsNum(500);
    EXPECT_EQ(Account().HallowmasData->UseDiamsNum(), 0);
}

TEST_F(EventRecords, AClockSetBackTwoWeeksBeforeTheStartEndsTheSevenDayEvent) {
    // A start in the future is what a clock set back looks like. The start is taken from the
    // present on each call, so these shifts do not add up. One second short of 14 days is
    // tolerated; 14 days ends the event.
    const auto relaunchWithStartAhead = [](std::int64_t seconds) {
        Week().SetStartTime(Now() + seconds);
        Week().Init();
        return Week().IsActivity7DaysEnd();
    };
    EXPECT_FALSE(relaunchWithStartAhead(14 * kSecondsPerDay - 1));
    EXPECT_TRUE(relaunchWithStartAhead(14 * kSecondsPerDay));
}

TEST_F(EventRecords, ALevelChainCarriesItsProgressAndACountingChainStartsAnew) {
    AchievementData& record = *Account().achievementData;
    ReportFeat(achievement_chain::kAccountLevel, 12, false);
    ReportFeat(achievement_chain::kChests, 11, true);
    ReportFeat(10703, 20, false);
    EXPECT_TRUE(AchievementManager::Instance().IsMayGetAch());
    EXPECT_TRUE(IsLit("Main.Achi.0") && IsLit("Main.Achi.1"));

    AchievementManager::Instance().GetAll();
    // Level 12 completes tiers 5 and 10 and is carried on to tier 20. The 11 chests complete a
    // tier too, but the next one begins at 0, with no surplus carried over.
    EXPECT_EQ(record.GetAchievement("20_10301")->attainNum, 12);
    EXPECT_EQ(record.GetAchievement("2_10201")->attainNum, 0);
    EXPECT_TRUE(record.GetAchievement("20_10703")->IsGet()) << "the last tier stays";
    // The groups follow the three reports: two level tiers pay 5 and 10, the chest tier pays 5,
    // and the four tiers of chain 10703 pay 5, 10, 15 and 20, together 70.
    EXPECT_EQ(Account().UserDiamond(), (5 + 10) + 5 + (5 + 10 + 15 + 20));
    EXPECT_FALSE(AchievementManager::Instance().IsMayGetAch());
    EXPECT_FALSE(IsLit("Main.Achi"));
}

TEST_F(EventRecords, AchievementsCanBeRealignedWithTheirTable) {
    Store<AchievementData>(R"({"achievements":[{"id":"5_10601","isMay":true,"attainNum":11,"isGet":1},
        {"id":"7_10301","attainNum":10,"isGet":1},{"id":"9_10201","isMay":true,"isGet":1},{"id":"5_10301"}]})");
    AchievementData& record = *Account().achievementData;
    record.GetNowAchievent();
    // Ids without a table row move to a tier that exists: 7_10301 becomes 10_10301, claimable with
    // its progress of 10, and 9_10201 becomes 4_10201, still claimed. The claimed 5_10601 gives
    // way to the next tier of its chain, at the end of the list.
    EXPECT_THAT(FeatIds(), ElementsAre("10_10301", "4_10201", "5_10301", "10_10601"));
    EXPECT_TRUE(record.GetAchievement("10_10301")->IsClaimable());
    EXPECT_TRUE(record.GetAchievement("4_10201")->IsGet());
    EXPECT_TRUE(record.GetAchievement("10_10601")->IsClaimable());

    record.VerifyRemoveAchievement();
    // Chain 10301 had two entries. The lower tier is kept and takes the first place, and the other
    // chains are left alone.
    EXPECT_THAT(FeatIds(), ElementsAre("5_10301", "4_10201", "10_10601"));
    record.UpdateAchievement(achievement_chain::kAccountLevel, {{.num = 1, .con = 4}, {.num = 6, .con = 5}});
    EXPECT_TRUE(record.GetAchievement("5_10301")->IsMay());
}

TEST_F(EventRecords, TheSignInWaitsForAClaimAndRestartsWhenNothingIsLeft) {
    Account().LoadLevleData();
    SigninData& record = *Account().signinData;
    // A new day does not move the sign-in on while the current day is unclaimed, however often it
    // is announced.
    EventCenter::Broadcast(MyEventType::NewDay);
    EventCenter::Broadcast(MyEventType::NewDay);
    EXPECT_EQ(record.SigninNum(), 1);
    EXPECT_FALSE(IsLit(RedPointPath::Signin));
    UnlockManager::Instance().UpdateUnlock(3);
    EXPECT_TRUE(IsLit(RedPointPath::Signin));

    for (int day = 1; day <= 30; ++day) {
        ASSERT_EQ(record.SigninNum(), day);
        // The second bonus opens on day 7 and stays claimable, because the loop claims only the
        // daily rewards.
        EXPECT_EQ(record.M_AdditionalSignin().at(1).IsClaimable(), day >= 7);
        // The flag picks the list: true for a daily reward, false for a bonus. Both are indexed
        // from zero.
        record.SetAward(day - 1, true);
        record.SetSignin();
    }
    EXPECT_EQ(record.SigninNum(), 30) << "the bonuses are unclaimed";
    for (int bonus = 0; bonus < 4; ++bonus) record.SetAward(bonus, false);
    EXPECT_FALSE(IsLit(RedPointPath::Signin));

    // With the 30 days and the four bonuses claimed, the same call that did nothing on day 30 now
    // starts over at day 1, with only the first day open.
    record.SetSignin();
    EXPECT_EQ(record.SigninNum(), 1);
    EXPECT_EQ(record.SigninCount(), 34);
    EXPECT_TRUE(record.M_Signins().at(0).IsClaimable());
    EXPECT_FALSE(record.M_Signins().at(1).isMaySignin || record.M_AdditionalSignin().at(0).isMaySignin);
}

TEST_F(EventRecords, TheThemeEventTopsUpItsListsAndFollowsItsTotals) {
    Store<ActivityThemeData>(R"({"m_Use_IsClaim":[true]})");
    ActivityThemeData& record = *Account().ActivityThemeData;
    // The stored list had one element. It is topped up to six with false, and its own value stays
    // in front.
    EXPECT_EQ(Saved("ActivityThemeData"),
              R"({"m_RechargeDiamsNum":0,"m_Recharge_IsClaim":[false,false,false,false,false,false],"m_UseDiamsNum":0,)"
              R"("m_Use_IsClaim":[true,false,false,false,false,false],"m_BuyCount":[0,0,0,0,0]})");
    // The first tier is already claimed in the stored record, so only the second can light the
    // dot: 499 leaves it dark and one more lights it.
    record.AddUseDiamsNum(499);
    EXPECT_FALSE(IsLit(RedPointPath::ActivityTheme_2));
    record.AddUseDiamsNum(1);
    EXPECT_TRUE(IsLit(RedPointPath::ActivityTheme_2));
    record.OnCliam_UseDiams(1);
    EXPECT_FALSE(IsLit(RedPointPath::ActivityTheme_2));

    record.OnCliam_Exchange(1);
    // Buying the second pack leaves the dot lit; it goes out once the first pack is bought as
    // well.
    EXPECT_TRUE(record.CheckRedTips_3());
    record.OnCliam_Exchange(0);
    EXPECT_FALSE(IsLit(RedPointPath::ActivityTheme_3));
}

TEST_F(EventRecords, HalloweenHearsOfDiamondsAndFestivalPropsOnceItIsSetUp) {
    // This record is absent until it is loaded, and the reports below reach it only afterwards.
    ASSERT_FALSE(Account().HallowmasData);
    UserPersistenBase::LoadInto(Account().HallowmasData);
    HallowmasData& record = *Account().HallowmasData;
    Account().AddDiamond(500, DiamondFrom::SigninDialog);
    Account().AddDiamond(60, DiamondFrom::Store_1);
    Account().UseDiamond(99, UseDiamondTo::UnKnow, false);
    // The 500 diamonds from signing in are no purchase, so only the 60 from the store count here.
    EXPECT_EQ(record.RechargeDiamsNum(), 60);
    EXPECT_EQ(record.UseDiamsNum(), 99);
    EXPECT_TRUE(IsLit(RedPointPath::Hallowmas_1));
    EXPECT_FALSE(IsLit(RedPointPath::Hallowmas_2));

    Props().AddProp(ItemTools::TangGuo, 9, "None");
    EXPECT_FALSE(IsLit(RedPointPath::Hallowmas_3));
    Props().AddProp(ItemTools::TangGuo, 1, "None");
    EXPECT_TRUE(IsLit(RedPointPath::Hallowmas_3));
    // Ten trades use up the limit of the first exchange, so nothing is left to light the dot.
    for (int trade = 0; trade < 10; ++trade) record.OnCliam_Exchange(0);
    EXPECT_FALSE(IsLit(RedPointPath::Hallowmas_3));
}

}  // namespace
}  // namespace game
