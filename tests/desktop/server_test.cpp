/*
 * Tests the sandbox server and the HTTP client by two routes. Addresses that begin with "local:"
 * are answered inside the process, while those from TestServer go over a real HTTPS connection.
 * Ask runs the session until a reply or an error is in. Passing the server's settings to Start
 * makes the game accept its certificate, and Misbehave makes it spoil its answers until told
 * otherwise.
 */
#include <filesystem>

#include "desktop/desktop_fixture.h"
#include "desktop/server/sandbox_token.h"
#include "engine/core/calendar.h"
#include "engine/core/files.h"
#include "engine/platform/host.h"
#include "engine/platform/settings.h"
#include "support/test_server.h"

namespace game::testing {
namespace {

using ServerTest = DesktopFixture;

constexpr const char* kOrderPath = "/sollaby-api/sollabyTuvrin/orderCheck";

// Package "app" and order "7" are fixed, so a token made for the same two and the same product
// fits this body.
std::string OrderBody(const std::string& product, const std::string& token) {
    return Json::Object({{"packageName", "app"}, {"productId", product}, {"purchaseToken", token}, {"orderId", "7"}})
        .Dump();
}

TEST_F(ServerTest, ALocalRequestIsAnsweredAFrameLaterByTheEnginesClock) {
    Do("leave 3600");
    const Shared<HttpCall> call = Http::Get(Settings::Text("time.globalSite"));
    // The call must not finish inside Get, so callers can rely on an answer that comes a frame
    // later, and it must not touch the network.
    EXPECT_FALSE(call->IsDone() || Http::IsUsingNetwork());
    session->RunFrames();
    // The hour away is part of the expected date, so the answer follows the engine's calendar and
    // not the machine's clock. The header is asked for in capitals here and in small letters
    // further down, so case must not matter.
    EXPECT_EQ(call->Response().Header("DATE"), "Fri, 15 Jan 2027 09:00:00 GMT");
}

TEST_F(ServerTest, OnlySandboxOrdersPassTheCheck) {
    Start();
    const auto check = [&](const std::string& body) {
        return Ask({.url = std::string("local://orders:6022") + kOrderPath, .method = "POST", .body = body}).body;
    };
    const std::string token = SandboxToken("app", "small", "7");
    // The "data" member is a text that itself holds JSON, hence the escaped quotes.
    EXPECT_EQ(check(OrderBody("small", token)), R"({"code":0,"data":"{\"purchaseType\":0}"})");
    // A token made for another product, an invented token and a body that is not JSON must each
    // get a readable reply with code 1.
    for (const std::string& body : {OrderBody("large", token), OrderBody("small", "forged"), std::string("[")}) {
        EXPECT_EQ(Json::Parse(check(body)).At("code").AsInt(), 1) << body;
    }
}

TEST_F(ServerTest, FilesOutsideTheServedFoldersCannotBeNamed) {
    Start();
    // Shows that the folder is served at all, so the 404s below are due to the paths.
    EXPECT_EQ(Ask({"local:/packs/packs.tsv"}).status, 200);
    for (const char* url :
         {"local:/packs/../catalog.tsv", "local:/packs/", "local:/files/etc", "local:/files//etc/passwd"}) {
        EXPECT_EQ(Ask({url}).status, 404) << url;
    }
}

TEST_F(ServerTest, APostCrossesRealHttpsUnchanged) {
    TestServer server;
    Start(server.GameSettings());
    // The product name is not ASCII, so any change of encoding on the way would spoil both the
    // token check and the comparison of the body.
    const std::string body = OrderBody("宝石", SandboxToken("app", "宝石", "7"));
    const HttpResponse reply = Ask({server.Url(kOrderPath), "POST", {{"Content-Type", "application/json"}}, body});

    EXPECT_EQ(Json::Parse(reply.body).At("code").AsInt(), 0);
    EXPECT_TRUE(ParseHttpDate(reply.Header("date").value_or("")));
    const Json seen = server.TakeRequests().At(0);
    EXPECT_EQ(seen.At("body").AsText(), body);
    EXPECT_EQ(seen.At("contentType").AsText(), "application/json");
}

TEST_F(ServerTest, UntrustedStoppedAndSlowServersAreNetworkErrors) {
    TestServer server;
    Start();
    // Start was given no settings here, so the server's certificate is unknown and the request
    // must fail.
    EXPECT_THAT(Ask({server.Url("/time")}).error, ::testing::HasSubstr("certificate"));
    EXPECT_TRUE(Ask({"file:///etc/passwd"}).IsNetworkError());

    // With the certificate accepted, the next failure can be blamed on the stopped server.
    Settings::Set("caFile", server.CaFile());
    server.Stop();
    EXPECT_TRUE(Ask({server.Url("/time")}).IsNetworkError());
    server.Start();
    EXPECT_EQ(Ask({server.Url("/time")}).status, 200);

    server.Misbehave("--delay 600");
    EXPECT_TRUE(Ask({.url = server.Url("/time"), .timeoutSeconds = 0.2f}).IsNetworkError());
    // The returned call is discarded at once, which must end its use of the network although the
    // server would take 600 seconds to answer.
    Http::Get(server.Url("/time"));
    EXPECT_FALSE(Http::IsUsingNetwork()) << "a call that nobody holds is dropped";
}

TEST_F(ServerTest, ADownloadAppearsOnlyWhenItIsWhole) {
    const TempDir files;
    const std::string bytes(300'000, 'z');
    ReplaceFile(files.Path() + "/update.zip", bytes);
    TestServer server("sandbox: {filesDir: " + files.Path() + "}");
    Start(server.GameSettings());
    const HttpRequest download{.url = server.Url("/files/update.zip"), .downloadPath = dataDir.Path() + "/update.zip"};

    // These run before any good download, so a file at the target could only come from a failed
    // one. The body "sorry" must not be saved as if it were the update.
    for (const char* mischief : {"--cut", "--fail 500 --body sorry", "--fail 302"}) {
        server.Misbehave(mischief);
        EXPECT_TRUE(Ask(download).Failed()) << mischief;
        EXPECT_FALSE(std::filesystem::exists(download.downloadPath)) << mischief;
    }

    // Limited to one answer under /files, so the request for /time is served normally and does not
    // use it up. The damaged download counts as a success, since the bytes are not checked here,
    // and the next one replaces the file.
    server.Misbehave("--corrupt --only /files --times 1");
    EXPECT_EQ(Ask({server.Url("/time")}).status, 200);
    EXPECT_FALSE(Ask(download).Failed());
    EXPECT_FALSE(ReadFile(download.downloadPath) == bytes);
    EXPECT_FALSE(Ask(download).Failed());
    EXPECT_TRUE(ReadFile(download.downloadPath) == bytes);
}

TEST_F(ServerTest, RemoteValuesCountOnlyAfterAGoodFetchIsActivated) {
    TestServer server("sandbox: {remoteValues: {iConfVer: 60, bUpdateConfVer: true}}");
    Start(server.GameSettings());
    RemoteConfig& config = *Host::Services().remoteConfig;
    config.SetDefaults(Json::Object({{"iConfVer", 100}}), nullptr);
    const auto fetch = [&] {
        bool done = false;
        // The callback writes to a local variable by reference, so the session is run until it has
        // been called.
        config.Fetch(0, [&](RemoteConfig::Outcome) { done = true; });
        session->RunUntil([&] { return done; }, 60);
        return config.LastFetch().status;
    };

    // This is valid JSON but a list instead of an object, and must count as a failed fetch.
    server.Misbehave("--body [1]");
    EXPECT_EQ(fetch(), RemoteConfig::FetchInfo::Status::Failure);
    server.Behave();
    EXPECT_EQ(fetch(), RemoteConfig::FetchInfo::Status::Success);
    // The fetched 60 is already there, yet the default of 100 holds until Activate.
    EXPECT_EQ(config.GetInt64("iConfVer"), 100);

    config.Activate(nullptr);
    EXPECT_EQ(config.GetInt64("iConfVer"), 60);
    EXPECT_TRUE(config.GetBool("bUpdateConfVer"));
    EXPECT_EQ(config.GetText("strNewVerTip"), "100");
}

}  // namespace
}  // namespace game::testing
