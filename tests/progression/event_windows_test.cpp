/*
 * Plays the event windows as a player would, through scripted taps in a running lobby, and reads
 * the result from the texts on screen, the open windows, the red points and the account. Tests set
 * the scene by changing a record or broadcasting progress, then open the window. The helpers wait
 * after a tap so that the window has settled before the next step. A claim brings up a reward
 * window, which has to be closed before the window below can be tapped again.
 */
#include <gmock/gmock.h>

#include "equipment/enhance/intensify_knapsack.h"
#include "equipment/enhance/intensify_ui_window.h"
#include "foundation/events/event_center.h"
#include "foundation/time/date_time_tools.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "progression/achievements/achievement_window.h"
#include "progression/achievements/achievent_config.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "progression/seven_days/activity_7_days_window.h"
#include "progression/theme_event/activity_theme_data.h"
#include "progression/unlocks/unlock_manager.h"
#include "screens/lobby/universal_dialog.h"
#include "support/game_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EventWindows : public GameFixture {
protected:
    void SetUp() override { Do("lobby"); }

    void Tap(const std::string& path) { Do("tap " + path + "\nwait 0.6"); }
    void Open(const std::string& window) { Do("open " + window + "\nwait 0.6"); }
    /// Taps, and dismisses the rewards that follow.
    void Claim(const std::string& path) {
        // Waits for the reward window to appear before tapping it away; a tap sent too early would
        // find no button.
        Do("tap " + path + "\nuntil AwardWindow 1\nwait 1\ntap BackGround/BackBtn\nwait 1");
    }
    std::string Texts() { return Do("look").At("texts").Dump(); }
    static bool IsLit(const std::string& dot) { return RedPointManager::Instance().CheckPoint(dot); }
    static bool IsOpen(const std::string& window) { return static_cast<bool>(UIManager::GetUI(window)); }

    // The names come in the order of the row objects, so a test can compare how the list is
    // sorted.
    static std::vector<std::string> TaskRows() {
        std::vector<std::string> names;
        for (const auto& row : Activity7DaysWindow::Instance()->Object()->GetComponentsInChildren<ItemsPlane7days>()) {
            names.push_back(row->Object()->Name());
        }
        return names;
    }
    // Reports 99 as a total, not as an addition, which is enough for the tasks these tests need
    // done.
    static void Fulfil(int taskType) { EventCenter::Broadcast(MyEventType::Activity7Days, taskType, 99, false, false); }
};

TEST_F(EventWindows, ClaimedTasksSinkEarnPointsAndOpenTheGiftAndTheBigAward) {
    using namespace seven_days_task;
    Activity7DaysData& record = *Account().Activity7DaysData;
    record.SetActivityProgress(250);
    Fulfil(kTalents);
    Tap("SevenDays");
    // Tasks 101 and 104 can be claimed and so stand ahead of the unfinished ones.
    EXPECT_THAT(TaskRows(), ElementsAre("Task101", "Task104", "Task102", "Task103", "Task105"));
    Tap("Gift1");
    EXPECT_THAT(Texts(), HasSubstr("Yours at 300 points"));
    Tap("Preview/Panel/Close");

    Claim("Task101/Claim");
    Claim("Task104/Claim");
    // Claimed tasks sink below the unfinished ones. The two claims paid 50 points each, taking 250
    // to 350 and past the 300 of the first gift.
    EXPECT_THAT(TaskRows(), ElementsAre("Task102", "Task103", "Task105", "Task104", "Task101"));
    EXPECT_EQ(record.ActivityProgress(), 350);
    Claim("Gift1");
    EXPECT_EQ(Account().UserDiamond(), 20 + 50);
    // The gift is taken and the remaining tasks are unfinished, so nothing is left to claim.
    EXPECT_FALSE(IsLit(RedPointPath::Activity7Day));

    Tap("Days/Day3");
    EXPECT_THAT(Texts(), HasSubstr("Day 3 has not opened yet"));
    Tap("Days/Day2");
    // The next day can be looked at with its tasks locked, while the day after it is refused
    // outright.
    EXPECT_THAT(Texts(), HasSubstr("Locked"));
    for (const int type : {kAccountLevel, kOutfitLevel, kNormalChapter}) Fulfil(type);
    Tap("Days/Day1");
    // Brings the second gift within reach of the three claims that follow.
    record.SetActivityProgress(450);
    for (const char* task : {"Task102", "Task103", "Task105"}) Claim(task + std::string("/Claim"));
    Claim("BigAward/Claim");
    // A second claim must find nothing to tap; Try reports that where Do would expect success.
    EXPECT_FALSE(Try("tap BigAward/Claim").At("ok").AsBool());
    EXPECT_TRUE(IsLit(RedPointPath::Activity7Day)) << "the last claim reached the second gift";

    // The event ends 14 days after its start, and its open window has to close by itself.
    Do("leave " + ToText(14 * kSecondsPerDay) + "\nwait 3");
    EXPECT_FALSE(IsOpen("Activity7DaysWindow"));
}

// The listener takes a copy of the stored record at the moment diamonds are granted. If a claim
// were written after its reward, the first copy would still show it unclaimed.
TEST_F(EventWindows, AClaimIsStoredBeforeItsRewardsArrive) {
    // Granting equipment or a fashion writes the save at once: the claim must be in that write.
    const auto recordsAtGrant = MakeShared<std::vector<Json>>();
    // Captures the shared pointer by value, so the list lives as long as the listener does.
    EventCenter::Addlistener(MyEventType::UserDiamond, this, [recordsAtGrant](int) {
        recordsAtGrant->push_back(Json::Parse(SaveDataManager::__GetLogDataString()));
    });
    Tap("SevenDays");
    Claim("Task101/Claim");
    ASSERT_FALSE(recordsAtGrant->empty());
    // The event's record is kept as a text inside the outer record, so it is searched as text.
    const std::string week = recordsAtGrant->front().At("Activity7DaysData").AsText();
    EXPECT_THAT(week, HasSubstr(R"({"id":"101","isMay":true,"attainNum":1,"isGet":1})"));
    EXPECT_THAT(week, HasSubstr(R"("m_ActivityProgress":50)"));
    UIManager::CloseUIWindow("Activity7DaysWindow");
    Do("wait 1");

    // Drops the copies from the first claim, so that front is the first grant of the achievement.
    recordsAtGrant->clear();
    EventCenter::Broadcast(MyEventType::Achievement, 10102, 20, false, false);
    Open("AchievementWindow");
    Do("tap getBtn\nwait 1");
    ASSERT_FALSE(recordsAtGrant->empty());
    // The claimed tier has already given way to the next one, which carries the progress of 20 and
    // is claimable in turn.
    EXPECT_THAT(recordsAtGrant->front().At("AchievementData").AsText(),
                HasSubstr(R"({"id":"10_10102","isMay":true,"attainNum":20,"isGet":0})"));
}

TEST_F(EventWindows, TheClaimThatReachesAGiftLightsItsDot) {
    // The claim pays 50 points, which makes exactly the 300 of the first gift. With the task
    // itself claimed, the gift is what lights the dot.
    Account().Activity7DaysData->SetActivityProgress(250);
    Tap("SevenDays");
    Claim("Task101/Claim");
    EXPECT_TRUE(IsLit(RedPointPath::Activity7Day));
}

TEST_F(EventWindows, ATaskLeadsToItsScreenUnlessThatIsLocked) {
    Tap("SevenDays");
    Tap("Task104/Go");
    EXPECT_THAT(Texts(), HasSubstr("Clear stage 1-5 to unlock"));
    // Reaching the stage named in the message makes the same button leave for the talents page and
    // close this window.
    UnlockManager::Instance().UpdateUnlock(5);
    Tap("Task104/Go");
    EXPECT_FALSE(IsOpen("Activity7DaysWindow"));
    EXPECT_EQ(UniversalDialog::Instance()->id, lobby_page::kTalents);
}

TEST_F(EventWindows, TheEquipmentTasksOpenTheirWindowOnItsTab) {
    Account().Activity7DaysData->SetActivity7DaysGameDays(7);
    UnlockManager::Instance().UpdateUnlock(60);
    // Holds the task, the window it leads to and the tab to expect there; 0 means that no tab is
    // checked.
    const std::tuple<int, std::string, int> cases[] = {
        {103, "IntensifyUIWindow", 1}, {503, "IntensifyUIWindow", 2},      {504, "IntensifyUIWindow", 3},
        {404, "IntensifyUIWindow", 4}, {405, "CombinationJewelWindow", 0}, {603, "BizarrerieAbilityUIWindow", 0},
        {203, "ResolveUIWindow", 0}};
    for (const auto& [task, window, tab] : cases) {
        SCOPED_TRACE(task);
        // Opened anew for every case, because following a task closes it.
        Open("Activity7DaysWindow");
        // The hundreds of a task number are its day, so task 503 is found under day 5.
        Tap(Format("Days/Day{0}", task / 100));
        Tap(Format("Task{0}/Go", task));
        // Compares the whole list, so a seven-day window left open behind the new one would fail
        // too.
        EXPECT_EQ(State().At("windows").Dump(), "[\"" + window + "\"]");
        EXPECT_EQ(UniversalDialog::Instance()->id, lobby_page::kEquipment);
        if (tab != 0) EXPECT_EQ(UIManager::GetUI<IntensifyUIWindow>()->IntensifyDialog->intensifyKnapsack->id, tab);
        UIManager::CloseUIWindow(window);
        Do("wait 1");
    }
}

TEST_F(EventWindows, EveryDayOfTheWeekCanBeShown) {
    // More days than the event has must still leave its days open and selectable.
    Account().Activity7DaysData->SetActivity7DaysGameDays(9);
    Tap("SevenDays");
    EXPECT_THAT(Texts(), HasSubstr("Combine a grade 5 jewel (0/1)"));
    for (int day = 1; day <= Activity7DaysData::kDayCount; ++day) {
        Tap("Days/Day" + ToText(day));
        EXPECT_EQ(Count(TaskRows()), 5);
        EXPECT_EQ(Do("look").At("overflows").Dump(), "[]");
    }
}

TEST_F(EventWindows, TheSignInPaysADayOnceAndOpensTheNextWhileItIsShown) {
    UnlockManager::Instance().UpdateUnlock(3);
    Open("SigninWindow");
    Claim("Content/Day1");
    EXPECT_EQ(Account().UserDiamond(), 20);
    EXPECT_FALSE(IsLit(RedPointPath::Signin));

    // The window stays open while a day passes, so the second day has to become claimable without
    // reopening it.
    Do("leave " + ToText(kSecondsPerDay) + "\nwait 2");
    // Read after the absence, so that the difference below comes from the claim alone.
    const std::int64_t gold = Account().UserMoney();
    Claim("Content/Day2");
    EXPECT_EQ(Account().UserMoney(), gold + 2000);
}

TEST_F(EventWindows, AFundIsBoughtAndClaimedOnItsTab) {
    Open("SigninWindow");
    Tap("Tab2");
    Do("tap ValueFund/Buy\nwait 0.5\ntap Host/Confirm\nuntil AwardWindow 5\nwait 1\ntap BackGround/BackBtn\nwait 1");
    EXPECT_THAT(Texts(), HasSubstr("Purchased"));
    // Read after the purchase, so that only the 150 of the first row is measured.
    const int diamonds = Account().UserDiamond();
    Claim("ValueFund/List/Viewport/Content/Row1/Cell");
    EXPECT_EQ(Account().UserDiamond(), diamonds + 150);
    Tap("Tab3");
    EXPECT_THAT(Texts(), HasSubstr("Reach level 5"));
}

TEST_F(EventWindows, AchievementsListTheClaimableFirstAndPutTheirDotOutAfterwards) {
    for (const int chain : {10102, 10110}) EventCenter::Broadcast(MyEventType::Achievement, chain, 20, false, false);
    Open("AchievementWindow");
    // A reference to the window's own list, so the check after the claims sees the new order.
    const auto& rows = UIManager::GetUI<AchievementWindow>()->achievementDialog->tempConfigs;
    // Both reported chains are claimable and come before the third, which has no progress.
    EXPECT_THAT((std::array{rows.at(0)->key, rows.at(1)->key, rows.at(2)->key}),
                ElementsAre("5_10110", "5_10102", "5_10101"));
    EXPECT_TRUE(IsLit(RedPointPath::Achievement));

    // This window shows its rewards in a dialog of its own, so the Claim helper does not fit here.
    Do("tap getBtn\nwait 1\ntap AwardDialog/BackGround/BackBtn\nwait 1");
    EXPECT_EQ(Account().UserDiamond(), 5);
    EXPECT_THAT(Texts(), HasSubstr("clear stage 10 (Normal)"));
    Tap("allGetBtn");
    // Claiming everything takes the chain to its last tier, which stays in the list as claimed and
    // sinks to the bottom.
    EXPECT_EQ(rows.back()->key, "20_10110");
    EXPECT_FALSE(IsLit(RedPointPath::Achievement));
}

TEST_F(EventWindows, TheThemeEventPaysATierAndSellsAPackUpToItsLimit) {
    Open("ActivityThemeUIWindow");
    EXPECT_THAT(Texts(), HasSubstr("300/980"));
    Claim("List1/Viewport/Content/Row2/Get");
    EXPECT_EQ(Account().UserGem(), 500);
    EXPECT_THAT(Texts(), HasSubstr("Claimed"));

    Account().SetUserDiamond(15);
    Tap("Tab3");
    Claim("List3/Viewport/Content/Row1/Get");
    // The pack takes the balance from 15 to 5, and a single purchase uses up its limit.
    EXPECT_EQ(Account().UserDiamond(), 5);
    EXPECT_THAT(Texts(), HasSubstr("Sold out"));
    Account().ActivityThemeData->ResetBuyCount();
    // The limit has been reset but 5 diamonds are too few, so the tap leads to the diamond shop
    // and no purchase is counted.
    Tap("List3/Viewport/Content/Row1/Get");
    EXPECT_TRUE(IsOpen("BuyDiamUIWindow"));
    EXPECT_EQ(Account().ActivityThemeData->BuyCount().at(0), 0);
}

TEST_F(EventWindows, HalloweenCountsDownToZeroAndItsButtonsOnlyClick) {
    Open("HallowmasUIWindow");
    Do("wait 2");
    // The two seconds of waiting are enough to leave less than seven full days, and the minutes
    // are rounded down.
    EXPECT_THAT(Texts(), HasSubstr("6d 23h 59m"));
    Tap("List1/Viewport/Content/Row1/Get");
    EXPECT_FALSE(IsOpen("AwardWindow"));
    Tap("Tab3");
    EXPECT_THAT(Texts(), HasSubstr("10/10"));
    Do("leave " + ToText(8 * kSecondsPerDay) + "\nwait 2");
    // Eight days away is past the end, so the countdown must stop at zero and not go negative.
    EXPECT_THAT(Texts(), HasSubstr("0d 0h 0m"));
}

}  // namespace
}  // namespace game::testing
