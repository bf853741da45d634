/*
 * Checks what is derived from game events for analytics: currency reports, the count of opening
 * days, the timing of a run, purchase states and the steps of the tutorial. The tests broadcast
 * events or change the account directly, without playing, and read the result from a recording
 * agent, the save, a static start time or the guide steps heard. The order of the broadcasts
 * matters, because the tracker remembers what has already happened.
 */
#include <gmock/gmock.h>

#include "engine/platform/host.h"
#include "foundation/events/event_center.h"
#include "level/guide/guide_id.h"
#include "playerdata/account/user_data_manager.h"
#include "services/analytics/track_data_manager.h"
#include "support/game_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Keeps only the two currency reports, so other events sent along the way do not disturb the exact
// comparison. A call must have at least one argument, or `at(0)` throws.
struct CurrencyEvents : HostDataAgent {
    void Call(const std::string&, const std::vector<std::string>& arguments) override {
        if (arguments.at(0) == "coinlog" || arguments.at(0) == "gemlog") events.push_back(Join(arguments, " "));
    }
    std::vector<std::string> events;
};

class TrackData : public testing::GameFixture {
protected:
    // Listens before the first event is set off, so the opening step is not missed. By the end,
    // steps 0 and 1 have been noted, and both tutorial tests expect them first.
    void FollowFirstPlay() {
        Boot();
        EventCenter::Addlistener(MyEventType::GuideStep,
                                 Action<std::string, int>(this, [this](std::string guide, int step) {
                                     if (guide == "FirstEnterGame") steps.push_back(step);
                                 }));
        TrackDataManager::SetFirstEnterGameEvent();
        EventCenter::Broadcast(MyEventType::EnterLevel, 1, 0);
    }

    std::vector<int> steps;
};

TEST_F(TrackData, CurrencyChangesAreReportedWithTheirReason) {
    Boot();
    const auto agent = MakeShared<CurrencyEvents>();
    Host::Services().dataAgent = agent;
    // Five billion does not fit in 32 bits, so this also shows that the amount is carried whole
    // and written in plain digits.
    Account().AddMoney(5'000'000'000, MoneyFrom::GameOver);
    Account().UseMoney(20, UseMoneyTo::Telent, false);
    Account().AddDiamond(9, DiamondFrom::LiBao);
    Account().UseDiamond(4, UseDiamondTo::StoreBuyGold, false);
    EXPECT_THAT(agent->events, ElementsAre(R"(coinlog {"cointype":"get","coinnum":5000000000,"coinwar":"GameOver"})",
                                           R"(coinlog {"cointype":"use","coinnum":20,"coinwar":"Telent"})",
                                           R"(gemlog {"gemtype":"get","gemnum":9,"gemwar":"LiBao"})",
                                           R"(gemlog {"gemtype":"use","gemnum":4,"gemwar":"StoreBuyGold"})"));
}

TEST_F(TrackData, OpeningDaysCountByRoundedElapsedTimeUntilOneIsSkipped) {
    Boot();
    EXPECT_EQ(SaveDataManager::GetInt("openDay"), 1);
    struct Case {
        int counted;
        double hoursSinceRegistration;
        int expected;
    };
    // The day is the elapsed time rounded to whole days, plus one: 11 hours round to 0 and give
    // day 1, 13 hours round to 1 and give day 2. The count may stay or go up by one. At 96 hours
    // the day is 5, so a count of 3 has skipped one and turns into -1, which is final. A day
    // behind the count (24 hours with 3) also gives -1, a count of 0 becomes 1, and 7 is the
    // highest.
    for (const Case& c : {Case{0, 72, 1},
                          {1, 11, 1},
                          {1, 13, 2},
                          {2, 35, 2},
                          {2, 37, 3},
                          {3, 96, -1},
                          {-1, 0, -1},
                          {3, 24, -1},
                          {6, 144, 7},
                          {7, 168, 7}}) {
        // The clock and the stored count must both be set before the broadcast, which works out
        // the new count from them.
        Calendar::StartStepping(kStartTime + c.hoursSinceRegistration * 3600);
        SaveDataManager::SetInt("openDay", c.counted);
        EventCenter::Broadcast(MyEventType::NewDay);
        EXPECT_EQ(SaveDataManager::GetInt("openDay"), c.expected) << c.counted << " at " << c.hoursSinceRegistration;
    }
}

TEST_F(TrackData, ARunIsTimedFromItsStartToItsEnd) {
    Boot();
    for (const MyEventType end : {MyEventType::GameExit, MyEventType::GameLost, MyEventType::GameComplete}) {
        EventCenter::Broadcast(MyEventType::LevelStart);
        // Winning alone does not stop the clock; only the three events of the outer loop do.
        EventCenter::Broadcast(MyEventType::GameWin);
        EXPECT_TRUE(TrackDataManager::StartLevelTime);
        EventCenter::Broadcast(end);
        EXPECT_FALSE(TrackDataManager::StartLevelTime);
    }
}

TEST_F(TrackData, APurchaseWithoutAProductIsPassedOverAndAnUnknownOneIsAFault) {
    Boot();
    // An empty id and the text "null" both count as no product and are only logged. The third is a
    // real id that no product has, and it gives the single fault.
    for (const std::string id : {"", "null", "unknown"}) EventCenter::Broadcast(MyEventType::PayStateFail, id);
    EXPECT_TRUE(Logged("TrackDataManager:: state:Fail, sku:null"));
    EXPECT_THAT(TakeFaults(), ElementsAre(::testing::HasSubstr("unknown")));
}

TEST_F(TrackData, WinningTheFirstLevelEndsTheTutorial) {
    FollowFirstPlay();
    // After the first win the repeated win, the loss and the exit must add nothing. Step 3, which
    // an exit gives in the next test, would otherwise turn up here.
    for (const MyEventType event :
         {MyEventType::GameWin, MyEventType::GameWin, MyEventType::GameLost, MyEventType::GameExit}) {
        EventCenter::Broadcast(event);
    }
    EXPECT_FALSE(GuideID::IsUnPass(GuideID::StartGame));
    EXPECT_THAT(steps, ElementsAre(0, 1, 2, 4));
}

TEST_F(TrackData, LeavingTheFirstLevelDoesNot) {
    FollowFirstPlay();
    EventCenter::Broadcast(MyEventType::GameExit);
    // The exit has already closed the tutorial's report, so a later win adds neither step 2 nor 4,
    // and the guide stays unpassed.
    EventCenter::Broadcast(MyEventType::GameWin);
    EXPECT_TRUE(GuideID::IsUnPass(GuideID::StartGame));
    EXPECT_THAT(steps, ElementsAre(0, 1, 3));
}

}  // namespace
}  // namespace game
