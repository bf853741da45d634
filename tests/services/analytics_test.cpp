/*
 * Checks what the game reports to its analytics services as it starts, plays levels, sells
 * products and shows videos. The reports end up as one JSON object per line in a file in the data
 * folder, and the tests read that file back. A test marks how far the file has grown, causes an
 * event, and compares the reports added since, filtered by service and by a piece of text. Many
 * comparisons are strict about order as well as content.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/dynamic_prop.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/purchases/pay_manager.h"
#include "shop/purchases/product_config.h"
#include "support/drive_process.h"
#include "support/game_fixture.h"
#include "support/test_server.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using Lines = std::vector<std::string>;

class Analytics : public testing::GameFixture {
protected:
    std::string File() const { return ReadFile(dataDir.Path() + "/analytics.jsonl").value_or(""); }

    /// What the service has been told since `Skip`: the call, unless it is an event, and its texts.
    Lines Told(const std::string& service, const std::string& about = {}) const {
        Lines told;
        for (const std::string& line : Split(File().substr(skipped), '\n')) {
            // The piece after the last newline is empty. It becomes an object without a service,
            // which the next line drops.
            const Json entry = line.empty() ? Json::Object() : Json::Parse(line);
            if (entry.Get("service") != Json(service)) continue;
            Lines words;
            const std::string call = entry.At("call").AsText();
            // An event is known by its own name among the texts, so the call would add nothing.
            // Other calls keep their name in front, as in "start production".
            if (call != "event" && call != "trackEvents") words.push_back(call);
            for (const Json& argument : entry.At("arguments").Items()) {
                if (argument.IsText()) words.push_back(argument.AsText());
            }
            if (HasText(Join(words, " "), about)) told.push_back(Join(words, " "));
        }
        return told;
    }

    void Skip() { skipped = File().size(); }
    void BootAndSkip(const std::string& settings = {}) {
        Boot(settings);
        // Start-up reports need this time to be written, or they would land after the mark and mix
        // with the test's own.
        Do("wait 0.5");
        Skip();
    }

    // A position in bytes. Told cuts the file there, and substr throws if the file has become
    // shorter than this.
    std::size_t skipped = 0;
};

TEST_F(Analytics, AStartLogsInReportsTheAccountAndBeats) {
    Boot();
    Lines told = Told("agent");
    // Later reports do not matter here. With fewer than five, the empty texts that resize adds
    // fail the comparison.
    told.resize(5);
    EXPECT_THAT(told, ElementsAre(StartsWith("setLoginAccount "), R"(heartbeatlog {"heartbeat":0})",
                                  R"(trackUserSetOnce {"register_time":"2027-01-15 16:00:00",)"
                                  R"("first_login_time":"2027-01-15 16:00:00","tester":0})",
                                  R"(trackUserAdd {"total_login_num":1})",
                                  R"(opengame {"online_time":"2027-01-15 16:00:00"})"));
    EXPECT_THAT(
        Told("agent", "last_login_time"),
        ElementsAre(HasSubstr(R"("current_coin":300,"current_energy":30,"current_gem":0,"current_level":1,)"
                              R"("chapter1":0,"chapter2":0,"chapter3":0,"chapter4":0,"chapter5":0,"chapter6":0})")));
    EXPECT_EQ(DynamicProp().GetDynamicSuperProperties().At("cion"), Json(300));

    // Beats at 0, 30, 90 and 150 seconds fit into this wait, as the gap grows from 30 to 60. One
    // more gap of 60 would end at 210.
    Do("wait 160");
    EXPECT_THAT(Told("agent", "heartbeat"),
                ElementsAre(HasSubstr(":0}"), HasSubstr(":30}"), HasSubstr(":60}"), HasSubstr(":60}")));
    EXPECT_THAT(Told("social"), ElementsAre("activate"));
    EXPECT_THAT(Told("attribution"), ElementsAre("start production", "k9ye5w"));
}

TEST_F(Analytics, ALevelIsReportedInOrderAndItsMilestonesOnceAcrossRestarts) {
    for (int start = 0; start < 2; ++start) {
        // A new process on the same data folder keeps nothing but what was saved. The milestones
        // must therefore be remembered in the save: they are reported 1 - 0 times in the first run
        // and 1 - 1 in the second.
        testing::DriveProcess game(dataDir.Path());
        game.Do("lobby\nwait 1");
        Skip();
        game.Do("start 2 1 0\nautoplay level\nleave 5\nwait 1");
        EXPECT_EQ(game.Finish(), 0);

        Lines levels = Told("agent", "levellog {\"levelstate");
        levels.resize(3);
        EXPECT_THAT(levels,
                    ElementsAre(StartsWith(R"(levellog {"levelstate":"LevelStart","thisLevel":1,"thisChapter":2,)"
                                           R"("difficulty":"Normal","battle_time":0,"CE":)"),
                                HasSubstr(R"("Enter")"), Not(HasSubstr("CE"))));
        EXPECT_THAT(Told("agent", "leavegame"), Contains(HasSubstr(R"("inbattle_chapter":2)")));
        EXPECT_EQ(Count(Told("suite", "level_2")), 1 - start);
        EXPECT_EQ(Count(Told("attribution", "q8ta4n")), 1 - start);
    }
}

TEST_F(Analytics, TheBattleTimeIsRoundedToTheNearestSecond) {
    BootAndSkip();
    EventCenter::Broadcast(MyEventType::LevelStart);
    // 0.4, 0.8, 1.2, 1.6 and 2.0 seconds round to 0, 1, 1, 2 and 2. Cutting off the fraction would
    // give 0, 0, 1, 1 and 2.
    for (int report = 0; report < 5; ++report) {
        Calendar::Advance(0.4);
        EventCenter::Broadcast(MyEventType::GamePausePlayerDo);
    }
    EXPECT_THAT(Told("agent", R"("levelstate":"Pause")"),
                ElementsAre(EndsWith(":0}"), EndsWith(":1}"), EndsWith(":1}"), EndsWith(":2}"), EndsWith(":2}")));
}

TEST_F(Analytics, APurchaseReachesEveryServiceWithoutItsToken) {
    testing::TestServer server;
    BootAndSkip(server.GameSettings());
    Shared<ProductConfig> dear;
    for (const auto& [key, product] : ContentManager::Instance().DicProductConfig) {
        if (!dear || product->moneyEnglish > dear->moneyEnglish) dear = product;
    }
    SDKManager::PayMgr->Pay(dear->key);
    Do("wait 0.2\ntap Host/Confirm");
    ASSERT_TRUE(session->RunUntil([] { return Account().PayCount() == 1; }, 30));
    EXPECT_THAT(Told("attribution"), IsEmpty()) << "the sandbox makes test orders";
    // Attribution ignores the test order, so the event is sent by hand to see what a successful
    // payment reports. The agent hears of both, TestSuccess and then Successful, yet adds a single
    // purchase to its totals.
    EventCenter::Broadcast(MyEventType::PayStateSuccessful, dear->key);

    EXPECT_THAT(Told("suite", "IAP_"), ElementsAre("IAP_User_Potential", "IAP_Coin_10", "IAP_Coin_0_10"));
    EXPECT_THAT(Told("attribution"), ElementsAre("s3mq7k", "h4tk9z", "g8nx4p", "b6yj2w", "f2pn6y", "a6nv2q"));
    EXPECT_THAT(Told("agent", dear->key),
                ElementsAre(StartsWith(R"(rechargelog {"rechargestate":"Click")"), HasSubstr("TestSuccess"),
                            StartsWith(R"(rechargelog {"rechargestate":"Successful")"), StartsWith("purchase_finish")));
    EXPECT_THAT(Told("agent", "total_IAP"),
                ElementsAre(HasSubstr(R"(_num":1})"), HasSubstr(ToText(dear->moneyEnglish))));

    // The return from the host's sheet also asks for the time, and either request may arrive last.
    std::string token;
    const Json requests = server.TakeRequests();
    for (const Json& request : requests.Items()) {
        const std::string body = request.At("body").AsText();
        if (!body.empty()) token = Json::Parse(body).At("purchaseToken").AsText();
    }
    // Without a token the search below would prove nothing.
    ASSERT_FALSE(token.empty());
    EXPECT_FALSE(HasText(File(), token) || Logged(token));
}

TEST_F(Analytics, PayMilestonesNeedTheirCountAndMoreThanTheirTotal) {
    BootAndSkip();
    AttributionManager::OnPaySuccessful(3, 10);
    // A total of exactly 10 does not bring b6yj2w, while 10.5 does. The count of 5 is not the
    // reason, as a first purchase brings it too in the test above.
    AttributionManager::OnPaySuccessful(5, 10.5f);
    EXPECT_THAT(Told("attribution"), ElementsAre("s3mq7k", "h4tk9z", "d9wu4r", "g8nx4p", "s3mq7k", "x7cr3b", "b6yj2w"));
}

TEST_F(Analytics, AVideoAddsItsWatchTimeOnceAndReachesItsMilestones) {
    BootAndSkip();
    Account().SetADRewardTimes(6);
    Account().SetADShowTimes(4);
    SDKManager::ADMgr->PlayAwardAD(ADLocation::Resurgence, {});
    Do("wait 6\ntap Host/Close\nwait 1");
    // The video has already reported its result, so this repeat must not add watch time again:
    // _time appears once below. Six earlier rewards and this video make the 7 in show_video7.
    SDKManager::ADMgr->OnAwardADPlayReslut(ADResult::Comlpete);

    EXPECT_THAT(Told("agent", "Resurgence"), Contains(R"(show {"adlocation":"Resurgence"})"));
    EXPECT_THAT(Told("agent", "total_ad_"), ElementsAre(HasSubstr("_num"), HasSubstr("_time"), HasSubstr("_num")));
    EXPECT_THAT(Told("suite", "show_video"), ElementsAre("show_video7"));
    EXPECT_THAT(Told("attribution"), ElementsAre("v9gm4d", "i2xq6h", "e3zb8w"));
}

TEST_F(Analytics, AnUnavailableSuiteHearsNothingAndFetchesNothing) {
    BootAndSkip("sandbox: {suiteAvailable: false}");
    EventCenter::Broadcast(MyEventType::EnterStore);
    EventCenter::Broadcast(MyEventType::LevelStart);
    EXPECT_THAT(Told("suite"), IsEmpty());
    // The one attribution report shows that the events did go out, so the silence of the suite is
    // due to the setting.
    EXPECT_THAT(Told("attribution"), ElementsAre("p5wr2j"));
    EXPECT_FALSE(Logged("Fetching data"));
}

}  // namespace
}  // namespace game
