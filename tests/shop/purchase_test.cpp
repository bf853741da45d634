/*
 * Follows a purchase from the store's report through the server's check to the grant, the save and
 * the consumption of the order. That sequence is what the tests guard: an order is consumed only
 * after it is saved, and granted once however often it returns. PurchaseTest runs the game in this
 * process, with a scripted service or a test server. KilledPurchaseTest kills a separate process
 * at awkward moments and restarts it on the same data folder, where the save and the store's
 * ledger must together lead to exactly one grant.
 */
#include <cerrno>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_manager.h"
#include "progression/fashion/fashion_manager.h"
#include "shop/host/android_manager.h"
#include "shop/purchases/product_config.h"
#include "shop/shop_fixture.h"
#include "shop/shop_texts.h"
#include "support/drive_process.h"
#include "support/test_server.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using Verdict = PayManager::EMVertifyState;

constexpr const char* kPack = "gp.kv.diamonds.099";
constexpr int kPackDiamonds = 60;
// The fields are separated by tabs: product, token, order id and the handle by which the store
// consumes the order.
constexpr const char* kOrder = "gp.kv.diamonds.099\tsecret-token\tORDER.1\t7";

// Reads the store's ledger from disk, so it shows what would survive a crash. The file must
// already exist.
int UnconsumedOrders(const TempDir& dataDir) {
    return Json::Parse(ReadFile(dataDir.Path() + "/sandbox_orders.json").value()).At("unconsumed").Size();
}

struct RecordingBilling : HostBilling {
    void OnVertifyPurchaseOver(int handle) override { consumed.push_back(handle); }

    std::vector<int> consumed;
};

class PurchaseTest : public ShopFixture {
protected:
    /// Starts the game with a store that only takes note, and a service that gives `reply`.
    void BootScripted() {
        // Billing and server are replaced after Boot, so nothing done during the start shows up in
        // the recordings. The handler reads `reply` at each request, which lets a test change the
        // answer between orders.
        Boot();
        Host::Services().billing = billing;
        Http::SetLocalServer([this](const HttpRequest& request) {
            bodies.push_back(request.body);
            return reply;
        });
    }

    void Report(const std::string& order) {
        SDKManager::PayMgr->VertifyPurchase(order);
        Do("wait 0.1");
    }

    // Goes through the store's own confirmation sheet. The long wait at the end leaves time for
    // the check and the grant.
    void Buy(const std::string& product) {
        SDKManager::PayMgr->Pay(product);
        Do("wait 0.3\ntap Host/Confirm\nwait 1.5");
    }

    Shared<RecordingBilling> billing = MakeShared<RecordingBilling>();
    // The `data` member is JSON written as text. Empty as here, it names no purchase type, and the
    // order counts as an ordinary success.
    HttpResponse reply{.status = 200, .body = R"({"code":0,"data":"{}"})"};
    std::vector<std::string> bodies;
};

TEST_F(PurchaseTest, EachReplyGivesItsVerdict) {
    BootScripted();
    // The code may be a number or text, and a missing or null one fails. The purchase type is read
    // only from `data` given as text: type 0 there means a test purchase, while the same inside an
    // object is passed over and gives plain success. A 200 reply that is no JSON object gives no
    // verdict at all. For other statuses the body does not matter: 404 is offline even with code
    // 0.
    const std::vector<std::tuple<int, std::string, std::optional<Verdict>>> cases = {
        {200, R"({"code":"0","data":"{\"purchaseType\":0}"})", Verdict::testsuccess},
        {200, R"({"code":0,"data":"{\"purchaseType\":\"1\"}"})", Verdict::success},
        {200, R"({"code":0,"data":{"purchaseType":0}})", Verdict::success},
        {200, R"({"code":0})", Verdict::success},
        {200, R"({"code":1})", Verdict::fail},
        {200, R"({"code":null})", Verdict::fail},
        {200, "{}", Verdict::fail},
        {200, R"({"msg":"no order has the token secret-token"})", Verdict::fail},
        {200, "[0]", std::nullopt},
        {200, "<html>", std::nullopt},
        {204, "", Verdict::serverconnectfailed},
        {302, "", Verdict::serverconnectfailed},
        {404, R"({"code":0})", Verdict::offline},
    };
    for (const auto& [status, body, expected] : cases) {
        reply = {.status = status, .body = body};
        // Fresh for each case, so an empty value afterwards means that the callback never ran.
        std::optional<Verdict> verdict;
        SDKManager::AndroidCtrl->StartTask(PayManager::VertifyOrder(kOrder, [&](Verdict state) { verdict = state; }));
        Do("wait 0.1");
        EXPECT_EQ(verdict, expected) << status << " " << body;
    }
    // One of the replies repeats the token in its message, so this also shows that a server's text
    // does not carry it into the reports.
    const std::string reports = ReadFile(dataDir.Path() + "/analytics.jsonl").value_or("");
    EXPECT_THAT(reports, HasSubstr("VertifyOrderRequestFailed"));
    EXPECT_FALSE(HasText(reports, "secret-token"));
}

TEST_F(PurchaseTest, AnOrderIsGrantedOnceHoweverOftenItIsReportedAndItsTokenIsNotLogged) {
    BootScripted();
    std::vector<std::string> announced;
    Collect(MyEventType::PayStateSuccessful, announced);
    // No frame runs between this report and the next, so two checks of the same order are under
    // way together, and only one may grant.
    SDKManager::PayMgr->VertifyPurchase(kOrder);
    Report(std::string(kOrder) + "\tmore");
    Report(kOrder);
    EXPECT_EQ(Account().UserDiamond(), kPackDiamonds);
    EXPECT_THAT(announced, ElementsAre(kPack));
    // Each report is answered with a consumption, even when nothing more is granted; otherwise the
    // store would keep the order open.
    EXPECT_THAT(billing->consumed, ElementsAre(7, 7, 7));

    // Only three fields, without the handle, so the order is turned down before any check.
    Report("gp.kv.diamonds.099\tsecret-token\tORDER.2");
    EXPECT_EQ(Account().PayCount(), 1);
    EXPECT_TRUE(Logged("支付验证信息长度不足:"));
    EXPECT_FALSE(Logged("secret-token"));
    // The server does get the token; it is kept out of the log alone.
    EXPECT_THAT(bodies.at(0), HasSubstr("secret-token"));
}

TEST_F(PurchaseTest, AnOrderIsNotConsumedUntilTheSaveSucceeds) {
    BootScripted();
    // A folder in the save's place makes every write fail.
    std::filesystem::remove(Preferences::FilePath());
    std::filesystem::create_directories(Preferences::FilePath() + "/in-the-way");
    // The check succeeds but the save does not. Consuming now could lose the purchase, because the
    // store would forget an order that no save knows.
    Report(kOrder);
    EXPECT_TRUE(Logged("The game could not be saved"));
    EXPECT_TRUE(billing->consumed.empty());

    std::filesystem::remove_all(Preferences::FilePath());
    // A file system that cannot sync a folder holds the save all the same.
    ReplaceFolderSync([](int) {
        errno = EINVAL;
        return -1;
    });
    // The same order comes again and is consumed this time. The player has 60 diamonds and not
    // 120, so the two reports together granted it once.
    Report(kOrder);
    // Puts the usual sync back, since the replacement would otherwise stay in force for later
    // tests.
    ReplaceFolderSync(nullptr);
    EXPECT_THAT(billing->consumed, ElementsAre(7));
    EXPECT_EQ(Account().UserDiamond(), kPackDiamonds);
}

TEST_F(PurchaseTest, ACheckOutlivesASceneChange) {
    TestServer server;
    Start(server.GameSettings());
    Do("lobby");
    server.Misbehave("--delay 2 --only /sollaby-api");
    SDKManager::PayMgr->Pay(kPack);
    // The reply is held back for 2 seconds, so it is still outstanding when the level starts and
    // the scene changes.
    Do("wait 0.3\ntap Host/Confirm\nwait 0.1\nstart 1 1 0");
    EXPECT_TRUE(session->RunUntil([] { return Account().UserDiamond() == kPackDiamonds; }, 10));
}

TEST_F(PurchaseTest, EveryProductCanBeGrantedAndSalesDoNotCountForTheFirstTopUp) {
    Boot();
    // Makes some progress first, so that products tied to it can be granted as well.
    Reach(2, 0);
    for (const auto& [id, product] : ContentManager::Instance().DicProductConfig) {
        const float before = Account().PayTotal_NoSale();
        Grant(id);
        // Products of these three types must leave the total without sales unchanged, and all
        // others must raise it.
        const bool isSale = product->type == "LiBao" || product->type == "ShiZhuang4" || product->type == "ShiZhuang5";
        EXPECT_EQ(Account().PayTotal_NoSale() == before, isSale) << id;
    }
    EXPECT_EQ(Account().PayCount(), ContentManager::Instance().DicProductConfig.Size());
    EXPECT_TRUE(Store().IsNoAds() && Store().IsBuylevelUpGift() && Store().DiamsGiftIsEnd().at(0));
    EXPECT_TRUE(Pass().IsAdditional());
    for (const int fashion : {1001, 1003, 1005}) EXPECT_TRUE(FashionManager::Instance().IsHasFashion(fashion));
}

TEST_F(PurchaseTest, CancellingShowsATipAndGivesNothing) {
    Boot();
    std::vector<std::string> closed, tips;
    Collect(MyEventType::PayStatePlayerClose, closed);
    Collect(MyEventType::ShowGameTips, tips);
    SDKManager::PayMgr->Pay(kPack);
    Do("wait 0.3\ntap Host/Cancel\nwait 0.2");
    EXPECT_THAT(closed, ElementsAre(kPack));
    EXPECT_THAT(tips, ElementsAre(Localised(text::kPurchaseFailed)));
    EXPECT_EQ(Account().PayCount(), 0);
}

// Against the real server

TEST_F(PurchaseTest, TheServerGetsTheExactBodyAndOnlyItsAcceptanceGrants) {
    TestServer server;
    Boot(server.GameSettings());
    int unconsumed = 0;
    // A refusal, an error status, an unreadable body and a cut connection each give nothing and
    // leave the order in the ledger. The expected number of open orders thus climbs from 1 to 4.
    for (const char* trouble : {R"(--body {"code":1})", "--fail 500", "--body rubbish", "--cut"}) {
        server.Misbehave(Format("{0} --only /sollaby-api", trouble));
        Buy(kPack);
        EXPECT_EQ(Account().PayCount(), 0) << trouble;
        EXPECT_EQ(UnconsumedOrders(dataDir), ++unconsumed) << trouble;
    }

    server.Behave();
    // The amount is a float written with the digits of a double, so 0.99 appears as
    // 0.990000009536743, and a whole price keeps its decimal place as 6.0.
    for (const auto& [product, amount] : {std::pair(kPack, "0.990000009536743"), {"gp.kv.levelup.600", "6.0"}}) {
        // Empties the server's record, so that the POST found below belongs to this purchase.
        server.TakeRequests();
        Buy(product);
        const std::vector<Json> requests = server.TakeRequests().Items();
        const auto post = std::ranges::find(requests, Json("POST"), [](const Json& each) { return each.At("method"); });
        ASSERT_NE(post, requests.end());
        EXPECT_EQ(post->At("path").AsText(), "/sollaby-api/sollabyTuvrin/orderCheck");
        EXPECT_EQ(post->At("contentType").AsText(), "application/json");
        // The whole body has to match, including the order of the members and the absence of
        // spaces. Only the token and the order id may vary.
        EXPECT_THAT(post->At("body").AsText(),
                    MatchesRegex(std::string(R"(\{"packageName":"com.sollaby.tuvrin","productId":")") + product +
                                 R"(","purchaseToken":"[^"]+","orderId":"[^"]+","amount":)" + amount + R"(\})"));
    }
    EXPECT_EQ(Account().PayCount(), 2);
    // The two accepted orders were consumed, and the four from the troubled attempts are still
    // open.
    EXPECT_EQ(UnconsumedOrders(dataDir), unconsumed);
}

// Killed on the way

class KilledPurchaseTest : public ::testing::Test {
protected:
    static constexpr const char* kUpToTheSheet = "lobby\nopen BuyDiamUIWindow\ntap Pack1\nwait 0.3";

    // The first restart has to finish whatever was left open, and the second shows that nothing is
    // granted again. Each game is killed and not closed, so the result must already be on disk
    // without an orderly exit.
    static void ExpectOnePackAfterRestarts(const TempDir& dataDir) {
        for (int start = 0; start < 2; ++start) {
            DriveProcess game(dataDir.Path());
            const Json state = game.Do("lobby\nstate");
            EXPECT_EQ(state.At("diamonds").AsInt(), 330);
            EXPECT_EQ(state.At("faults").AsInt(), 0);
            EXPECT_EQ(game.Do("saved PayTotal").At("value").AsText(), "4.99");
            EXPECT_EQ(UnconsumedOrders(dataDir), 0);
            game.Kill();
        }
    }

    TempDir dataDir;
};

TEST_F(KilledPurchaseTest, WhileTheCheckWaits) {
    TestServer server;
    server.Misbehave("--delay 5 --only /sollaby-api");
    const TempDir settings;
    DriveProcess game(dataDir.Path(), {"--settings", WriteSettings(settings.Path(), server.GameSettings())});
    game.Do(kUpToTheSheet);
    // Still 0 diamonds: the sheet is confirmed, but the check is held back for 5 seconds, and the
    // kill falls within that time.
    EXPECT_EQ(game.Do("tap Host/Confirm\nwait 0.2\nstate").At("diamonds").AsInt(), 0);
    game.Kill();
    // The restarts do not use the settings with the slow server, so the open order can be checked
    // without that delay.
    ExpectOnePackAfterRestarts(dataDir);
}

TEST_F(KilledPurchaseTest, BetweenSavingAndConsuming) {
    // The store's ledger as it is between the two, which no command can stop at.
    DriveProcess game(dataDir.Path());
    game.Do(kUpToTheSheet);
    game.Do("tap Host/Confirm\nwait 0.5");
    // Takes the id from the save's list of granted orders, so the ledger holds an open order that
    // the game has already granted. The restart must consume it without giving diamonds again.
    const Json order = Json::Object(
        {{"product", "gp.kv.diamonds.499"}, {"id", game.Do("saved GrantedOrders").At("value")}, {"handle", 1}});
    game.Kill();
    const Json ledger = Json::Object({{"lastHandle", 1}, {"unconsumed", Json::Array({order})}});
    // Written after the kill, so the running game cannot overwrite it.
    ReplaceFile(dataDir.Path() + "/sandbox_orders.json", ledger.Dump());
    ExpectOnePackAfterRestarts(dataDir);
}

TEST_F(KilledPurchaseTest, RightAfterThePopup) {
    DriveProcess game(dataDir.Path());
    game.Do(kUpToTheSheet);
    // By the time the award is on screen the purchase must already be saved, as the kill follows
    // at once.
    EXPECT_EQ(game.Do("tap Host/Confirm\nwait 0.5\nstate").At("windows").Dump(), R"(["AwardWindow"])");
    game.Kill();
    ExpectOnePackAfterRestarts(dataDir);
}

}  // namespace
}  // namespace game::testing
