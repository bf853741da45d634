/*
 * Tests the host's billing, video and analytics services through commands and taps on the host's
 * own dialogs. Boot starts the application and puts a Listener on the object that billing reports
 * to. Billing reaches it through methods registered by name, videos through notices and the
 * application through its pause and focus calls, and all of them add to one list. Heard lets the
 * session run briefly and empties that list, so each expectation covers what arrived since the
 * last one. Orders outlast a second Boot within a test, which is how keeping and consuming them is
 * observed.
 */
#include "engine/platform/host.h"

#include "desktop/desktop_fixture.h"
#include "engine/core/calendar.h"
#include "engine/core/files.h"
#include "engine/platform/settings.h"
#include "engine/widgets/pointer.h"
#include "support/full_disk.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

/// Plays the game's part: it writes down whatever reaches it from the host.
struct Listener : Component {
    void Describe(Fields& fields) override {
        // Success and failure both land in Hear, so a test tells them apart by the text: "gems"
        // and a tab begin an order, while "gems,2" is a failure with its reason.
        fields.Method("VertifyPurchase", this, &Listener::Hear);
        fields.Method("PayFail", this, &Listener::Hear);
        fields.Method("QuerySkuDetailsComplete", this, &Listener::Connected);
    }
    void OnApplicationPause(bool paused) override { Hear(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Hear(focused ? "focus" : "blur"); }
    void Connected() { Hear("connected"); }
    void Hear(std::string what) { heard.push_back(std::move(what)); }

    std::vector<std::string> heard;
};

class HostTest : public DesktopFixture {
protected:
    // May be called again within a test to play a later start of the application. The listener and
    // the notices are attached afresh each time, because the earlier ones belong to the earlier
    // run. They are in place before Init, so no notice can be missed.
    void Boot(const std::string& settings = {}) {
        Start(settings);
        listener = SceneObject::Create(HostBilling::kListener)->AddComponent<Listener>();
        AdService::VideoNotices& video = Ads().rewardedVideo;
        video.opened += [this] { listener->Hear("opened"); };
        video.closed += [this] { listener->Hear("closed"); };
        video.rewarded += [this](int, std::string) { listener->Hear("rewarded"); };
        video.showFailed += [this](int, std::string) { listener->Hear("failed"); };
        Ads().Init("key");
    }

    // Waits 0.1 seconds so that pending reports arrive, then swaps the list for an empty one. A
    // second call therefore returns just what is new.
    std::vector<std::string> Heard() {
        Do("wait 0.1");
        return std::exchange(listener->heard, {});
    }

    static HostBilling& Billing() { return *Host::Services().billing; }
    static AdService& Ads() { return *Host::Services().ads; }

    Ref<Listener> listener;
};

TEST_F(HostTest, AnOrderIsReportedAtEveryStartUntilItIsConsumed) {
    Boot();
    Billing().Pay("gems");
    Do("wait 0.1\ntap Host/Confirm");
    const std::vector<std::string> heard = Heard();
    ASSERT_THAT(heard, ElementsAre("pause", "blur", "resume", "focus", StartsWith("gems\t")));
    // The report is split by tabs into product, purchase token, order id and, at index 3, the
    // number that consumes the order.
    const std::vector<std::string> order = Split(heard.back(), '\t');
    const Json body = Json::Object({{"packageName", Settings::Text("app.packageName")},
                                    {"productId", order.at(0)},
                                    {"purchaseToken", order.at(1)},
                                    {"orderId", order.at(2)}});
    EXPECT_THAT(Ask({.url = "local:" + Settings::Text("orderCheck.path"), .method = "POST", .body = body.Dump()}).body,
                HasSubstr(R"("code":0)"));

    // Nothing has consumed the order yet, so this start must report the same text again, after the
    // connection.
    Boot();
    Billing().QuerySkuDetails({}, {});
    EXPECT_THAT(Heard(), ElementsAre("connected", heard.back()));
    // Consuming takes effect across starts: the next Boot hears of the connection and of no order.
    Billing().OnVertifyPurchaseOver(ParseInt(order.at(3)));

    Boot();
    Billing().QuerySkuDetails({}, {});
    EXPECT_THAT(Heard(), ElementsAre("connected"));
}

TEST_F(HostTest, APurchaseThatDoesNotHappenFailsWithItsReason) {
    Boot();
    // With a list of products set, paying for one outside it fails with reason 4, and no dialog
    // pauses the game.
    Billing().SetSkuIDS("gems,pass");
    Billing().Pay("unlisted");
    EXPECT_THAT(Heard(), ElementsAre("unlisted,4"));

    // The host's dialog must answer taps even while the game has its own pointers switched off,
    // and must leave that switch as it found it.
    Pointers::SetEnabled(false);
    Billing().Pay("gems");
    // The payment for "gems" is still open, so this one is refused with reason 6. That report
    // comes before the pause, and cancelling then gives "gems" reason 2.
    Billing().Pay("pass");
    Do("wait 0.1\ntap Host/Cancel");
    EXPECT_THAT(Heard(), ElementsAre("pass,6", "pause", "blur", "resume", "focus", "gems,2"));
    EXPECT_FALSE(Pointers::IsEnabled());
    // Neither failure may leave an order behind, so asking for purchases yields nothing.
    Billing().QueryPurchases();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(HostTest, AnOrderThatCannotBeKeptOnAFullDiskIsAFailedPaymentAndAConsumeIsTriedAgain) {
    Boot();
    Billing().Pay("gems");
    Do("wait 0.1");
    // The limit covers the confirming tap alone, so the dialog is already open and what fails is
    // the keeping of the order. The failure is logged and reported as reason 6, but does not count
    // as a fault.
    engine::testing::WithFilesUpTo(16, [&] { Do("tap Host/Confirm"); });
    EXPECT_THAT(Heard(), ElementsAre("pause", "blur", "resume", "focus", "gems,6"));
    EXPECT_TRUE(Logged("The sandbox's orders could not be kept"));
    EXPECT_THAT(TakeFaults(), IsEmpty());
    Billing().QueryPurchases();
    EXPECT_THAT(Heard(), IsEmpty());

    Billing().Pay("gems");
    Do("wait 0.1\ntap Host/Confirm");
    const std::string order = Heard().back();
    // This consume cannot be written down, so the order must come back unchanged at the next start
    // instead of being lost.
    engine::testing::WithFilesUpTo(16, [&] { Billing().OnVertifyPurchaseOver(ParseInt(Split(order, '\t').at(3))); });
    EXPECT_THAT(TakeFaults(), IsEmpty());
    Boot();
    Billing().QuerySkuDetails({}, {});
    EXPECT_THAT(Heard(), ElementsAre("connected", order));
}

TEST_F(HostTest, AVideoHoldsTheGameAndRewardsOnlyAtItsEnd) {
    Boot();
    Ads().ShowRewardedVideo("any");
    // Gives the video a frame to take hold before the frame number is noted for the comparison
    // below.
    session->RunFrames();
    const int frame = Time::Frame();
    // The close button appears after 5 seconds: it cannot be tapped at 4.9, but it can 0.1 later.
    Do("wait 4.9");
    EXPECT_FALSE(Try("tap Host/Close").At("ok").AsBool());
    Do("wait 0.1");
    // The game's frames stand still while the calendar runs on. The time scale stays 1, so the
    // hold does not disturb a value the game may set itself.
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(Calendar::Now(), kStartTime + 5);
    Do("tap Host/Close");
    EXPECT_THAT(Heard(), ElementsAre("opened", "pause", "blur", "resume", "focus", "rewarded", "closed"));

    Ads().ShowRewardedVideo("any");
    // Leaving after 1 second gives the same reports as before, except "rewarded".
    Do("wait 1\ntap Host/Skip");
    EXPECT_THAT(Heard(), ElementsAre("opened", "pause", "blur", "resume", "focus", "closed"));

    Settings::Set("sandbox.videos", "fail");
    Ads().ShowRewardedVideo("any");
    EXPECT_THAT(Heard(), ElementsAre("failed"));
    Settings::Set("sandbox.videos", "none");
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable());
}

TEST_F(HostTest, TheAnalyticsFileKeepsItsNewestWholeLines) {
    // The limit is 2 KB, or 2048 bytes, which 100 events overrun.
    Boot("sandbox: {analyticsFileKb: 2}");
    for (int event = 0; event < 100; ++event) Host::Services().dataAgent->Call("trackEvents", {ToText(event), "null"});

    const std::string file = ReadFile(dataDir.Path() + "/analytics.jsonl").value();
    EXPECT_LE(file.size(), 2048u);
    const std::vector<std::string> lines = Split(Trim(file), '\n');
    // The kept lines must be the last ones without a gap. With 30 lines left, for example, the
    // first would be event 70 and the last event 99. Parsing each one also shows that no line was
    // cut in the middle.
    int expected = 100 - static_cast<int>(lines.size());
    for (const std::string& line : lines)
        EXPECT_EQ(Json::Parse(line).At("arguments").At(0).AsText(), ToText(expected++));
}

}  // namespace
}  // namespace game::testing
