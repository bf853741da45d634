/*
 * Runs the game against a pack catalogue, local or on a test server, and checks how chapter packs
 * come in behind play, on a jump and for a level that needs one. DownloadMgr is one shared
 * instance, so the tests watch it from outside: through the ChapterAssetDownload event, its
 * completion flags, its current chapter, its log lines and the data folder. The usual course is to
 * boot, listen for arrivals, start or request a download, then run frames until a condition holds.
 * Server trouble is set with Misbehave before the requests that it should hit.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/http.h"
#include "foundation/events/event_center.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "services/downloads/download_mgr.h"
#include "support/game_fixture.h"
#include "support/test_server.h"

namespace game {
namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;

// With a local catalogue no test server is needed, which suits tests that depend on order alone
// and not on network trouble.
constexpr const char* kLocalPacks = "packs: {catalog: 'local:/packs/packs.tsv'}";

class Downloads : public testing::GameFixture {
protected:
    // Points the catalogue at the server, so that the packs travel over HTTP and Misbehave can act
    // on them.
    static std::string SettingsFor(const testing::TestServer& server) {
        return server.GameSettings() + "\npacks: {catalog: '" + server.Url("/packs/packs.tsv") + "'}\n";
    }

    static bool Has(int chapter) {
        return DownloadMgr::Instance().IsDownloadComplete(DownloadMgr::GetChapterLabel(chapter));
    }

    // Looks for the label anywhere in a file name, at any depth, so a leftover whose name merely
    // contains the label also counts as being on disk.
    bool IsOnDisk(int chapter) const {
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataDir.Path())) {
            if (HasText(file.path().filename().string(), DownloadMgr::GetChapterLabel(chapter))) return true;
        }
        return false;
    }

    // Gives up after 3600 rounds. The condition is called once more after the loop, so it must
    // bear being repeated. The ASSERT leaves only this helper: a test goes on after a timeout,
    // with the failure noted.
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 3600 && !condition(); ++frame) session->RunFrames();
        ASSERT_TRUE(condition());
    }

    void NoteArrivals() {
        EventCenter::Addlistener(MyEventType::ChapterAssetDownload,
                                 Action<int>(this, [this](int chapter) { arrivals.push_back(chapter); }));
    }

    std::vector<int> arrivals;
};

TEST_F(Downloads, APassStartsWithTheSelectedChapterAndLeavesAFailedPackToTheNext) {
    testing::TestServer server;
    server.Misbehave("--fail 500 --only IndexC_3 --times 1");
    Boot(SettingsFor(server));
    NoteArrivals();
    Ephemeral().selectionChapter = Account().chapterDatas().at(6);
    // The second call, made while the first pass is under way, must not start another: each
    // chapter arrives once in the list below.
    DownloadMgr::Instance().StartBackDwonload();
    DownloadMgr::Instance().StartBackDwonload();
    RunUntil([this] { return Logged("没有资源需要更新"); });
    // Index 6 of the chapter data is chapter 7, so 7 comes first and the rest follow in ascending
    // order. Chapter 3 is missing because its one request failed and the pass went on without
    // trying it again.
    EXPECT_THAT(arrivals, ElementsAre(7, 2, 4, 5, 6, 8, 9, 10));
    EXPECT_FALSE(Has(3));

    arrivals.clear();
    // The server's single failure is used up, so this pass succeeds, and it fetches just the pack
    // that is still missing.
    DownloadMgr::Instance().StartBackDwonload();
    RunUntil([] { return Has(3); });
    EXPECT_THAT(arrivals, ElementsAre(3));

    DownloadMgr::Instance().ClearDependencyCache();
    EXPECT_FALSE(Has(3) || IsOnDisk(3));
}

TEST_F(Downloads, AJumpWaitsForOnePackAtMostAndOnlyTheLatestRequestIsAnswered) {
    Boot(kLocalPacks);
    NoteArrivals();
    std::vector<int> started;
    const auto request = [&](int chapter) {
        // A negative number would show that the callback ran before its pack was there.
        const auto start = [&started, chapter] { started.push_back(Has(chapter) ? chapter : -chapter); };
        DownloadMgr::Instance().StartDownLoadAssets(chapter, start, true);
    };
    DownloadMgr::Instance();
    RunUntil([] { return DownloadMgr::currentDownloadChapter == 2; });
    request(8);
    RunUntil([] { return DownloadMgr::currentDownloadChapter == 8; });
    // Chapter 8 is already loading when 6 is asked for. Its callback is dropped for good, which is
    // why 8 never appears in `started`.
    request(6);
    RunUntil([&] { return !started.empty(); });
    // Packs fetched for a jump are not announced: 6 is ready by now, yet only chapter 2, from the
    // background pass, has arrived.
    EXPECT_THAT(arrivals, ElementsAre(2));

    // The pass cannot end over a jump, even one for a pack that it has left behind.
    RunUntil([] { return DownloadMgr::currentDownloadChapter == 10; });
    // Marks a finished pack as missing while the last one loads, so that the jump needs a chapter
    // the pass will not come back to.
    DownloadMgr::Instance().SetAssetDownloadState(DownloadMgr::GetChapterLabel(3), false);
    request(3);
    RunUntil([this] { return Logged("下载进程结束"); });
    // The pass is over and pack 9 is present. No frame runs before the check, so the callback has
    // to be called within the request itself.
    request(9);
    EXPECT_THAT(started, ElementsAre(6, 3, 9));
    EXPECT_THAT(arrivals, ElementsAre(2, 3, 4, 5, 7, 9, 10));
}

TEST_F(Downloads, ALevelWaitsThroughBadDownloadsWithItsPercentageAndAPrompt) {
    testing::TestServer server;
    server.Misbehave("--fail 500 --only IndexC_4");
    Start(SettingsFor(server));
    Do("lobby");
    // Chapter 10 is the last of the pass, so from here on only chapter 4 is missing.
    RunUntil([] { return Has(10); });
    LevelManager::Instance().StartLevel(4, 1, LevelDifficulty::Normal, true);

    // Each round meets the prompt raised by the previous trouble, then sets the next one before
    // tapping Retry. The prompts thus follow an error status, a cut transfer and a corrupt pack;
    // the last setting only delays, so the fourth attempt succeeds.
    for (const char* next : {"--cut --only IndexC_4", "--corrupt --only IndexC_4", "--delay 1 --only IndexC_4"}) {
        Do("until NetWorkRetryUIWindow\nwait 2");
        EXPECT_FALSE(Has(4) || IsOnDisk(4)) << next;
        EXPECT_TRUE(State().At("hero").IsNull());
        server.Misbehave(next);
        Do("tap Retry");
    }
    EXPECT_THAT(Do("look").At("texts").Items(), Contains(Json("0%")));
    Do("until GameProgressUIWindow");
    EXPECT_EQ(State().At("chapter"), Json(4));
    EXPECT_TRUE(IsOnDisk(4));
}

TEST_F(Downloads, ALevelBehindAnotherPackShowsItsPercentageInTwoHalves) {
    testing::TestServer server;
    server.Misbehave("--fail 500 --only IndexC_");
    Start(SettingsFor(server));
    Do("lobby");
    int quietFrames = 0;
    // Any network use sets the count back to 0, so this waits for more than ten quiet checks in a
    // row. A short gap between two failing requests does not pass for the end.
    RunUntil([&] { return (quietFrames = Http::IsUsingNetwork() ? 0 : quietFrames + 1) > 10; });

    // Two stalls are enough for one in chapter 2 and one in chapter 4, which holds each percentage
    // long enough to be seen.
    server.Misbehave("--stall 3 --only IndexC_ --times 2");
    DownloadMgr::Instance().StartBackDwonload();
    RunUntil([] { return DownloadMgr::currentDownloadChapter == 2; });
    LevelManager::Instance().StartLevel(4, 1, LevelDifficulty::Normal, true);
    const auto shows = [this](int percent) {
        // Half of an odd number of bytes is a little less.
        return ::testing::Value(Do("look").At("texts").Items(),
                                Contains(AnyOf(Json(Format("{0}%", percent)), Json(Format("{0}%", percent - 1)))));
    };
    // The pack in front fills the first half and the level's own pack the second. Chapter 2
    // stalled halfway gives 50 / 2 = 25, and chapter 4 stalled halfway gives 50 + 50 / 2 = 75.
    RunUntil([&] { return shows(25); });
    EXPECT_FALSE(Has(2));
    RunUntil([&] { return shows(75); });
    EXPECT_TRUE(Has(2) && !Has(4));
    Do("until GameProgressUIWindow");
    EXPECT_EQ(State().At("chapter"), Json(4));
}

}  // namespace
}  // namespace game
