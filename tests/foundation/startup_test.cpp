/*
 * Tests starting, saving and leaving the game, partly in this process through GameFixture and
 * partly by running the program and driving it with text commands. Both ways use dataDir, so
 * preferences or a bundle placed there beforehand are what the program starts from. A failed start
 * is judged by the exit code, the error output and the unchanged preferences file, while the
 * in-process tests read the state, events and preferences directly.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/platform/preferences.h"
#include "foundation/events/event_center.h"
#include "foundation/startup/game_init.h"
#include "foundation/tables/content_help.h"
#include "level/guide/guide_id.h"
#include "progression/offline/off_line_config.h"
#include "support/drive_process.h"
#include "support/game_fixture.h"
#include "ui/windows/popup_ui_queue.h"

namespace game {
namespace {

using testing::DriveProcess;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Startup : public testing::GameFixture {
protected:
    std::string PreferencesPath() {
        StartBare();
        const std::string path = Preferences::FilePath();
        // The session must end before the path is used, so that it cannot write over the file the
        // caller puts there.
        session.reset();
        return path;
    }

    /// Runs the program on these preferences. It must fail and leave them alone; gives what it complained of.
    std::string FailureWith(const Json& preferences) {
        const std::string path = PreferencesPath();
        ReplaceFile(path, preferences.Dump());
        DriveProcess game(dataDir.Path());
        game.WriteLine("wait 1");
        EXPECT_NE(game.Finish(), 0);
        // A start that fails must not replace the player's record with a fresh one, so the file is
        // compared as a whole.
        EXPECT_EQ(ReadFile(path), preferences.Dump());
        return game.Errors();
    }
};

TEST_F(Startup, TheStepsRunInOrderAroundTimeAndConsent) {
    DriveProcess game(dataDir.Path(), {"--debug"});
    game.Do("until PrivacyUIWindow\nwait 1");
    // One second after the privacy window opened, Build has still not begun: it waits for consent.
    EXPECT_FALSE(HasText(game.Errors(), "[Init] Build"));
    EXPECT_EQ(game.Do("tap Accept\nwait 1\nstate").At("faults").AsInt(), 0);

    const std::string log = game.Errors();
    std::size_t position = 0;
    for (const char* line : {"进入游戏===", "[Init] PreBuild", "[TrackDataManager] Init Complete",
                             "[SDKManager] 初始化完成", "[Init] PreBuild - Complete", "网络检测1", "网络检测2",
                             "[Init] Build", "UnlockManager:: k:", "[Init] UIManager - Init", "进入游戏时间====="}) {
        // Each search starts where the previous line was found, so a line that came too early is
        // not accepted. The text "[Init] Build" does not occur within "[Init] PreBuild", so the
        // two cannot be confused.
        position = log.find(line, position);
        ASSERT_NE(position, std::string::npos) << line;
    }
}

TEST_F(Startup, ASecondStartInTheProcessReachesTheLobbyWithTheRecordThatTheFirstSaved) {
    Do("lobby\ngive ZuanShi 25");
    const Json diamonds = State().At("diamonds");
    // The second session has only the saved record to take the diamonds from.
    Start();
    EXPECT_EQ(Do("lobby\nstate").At("diamonds"), diamonds);
    EXPECT_EQ(State().At("faults").AsInt(), 0);
}

TEST_F(Startup, ADamagedSaveStopsTheStartAndIsLeftAsItWas) {
    // The record breaks off inside a string, so it cannot be parsed.
    EXPECT_THAT(FailureWith(Json::Object({{"PlayerSaveData", R"({"UserMoney":"12)"}})),
                HasSubstr("the saved record in"));
}

TEST_F(Startup, LeavingWritesNothingIfTheSaveWasNotLoaded) {
    StartBare();
    Preferences::SetString("PlayerSaveData", "{");
    EXPECT_THROW(GameInit::Instance().PreBuild(), Error);
    // Leaving and quitting normally save. Here that would put an empty record in place of the
    // unreadable one.
    Do("leave 5\nquit");
    EXPECT_EQ(Preferences::GetString("PlayerSaveData"), "{");
}

TEST_F(Startup, AMalformedTableStopsTheStartAndIsNamed) {
    const std::string source = dataDir.Path() + "/source";
    std::filesystem::create_directories(source + "/ConfigTable");
    // The word soon stands where popupTime needs a number.
    ReplaceFile(source + "/ConfigTable/OffLineConfig.txt", "Id\tpopupTime\n1\tsoon\n");
    const std::string command =
        Format("{0}/tuvrin-content --source {1} --bundle {2}/update.zip", ProgramFolder(), source, dataDir.Path());
    ASSERT_EQ(std::system(command.c_str()), 0);

    // Version 53 is high enough for the bundle to be used. Privacy is in the record so that the
    // start is not held up waiting for consent.
    const Json preferences =
        Json::Object({{"ConfVer", 53}, {"hotupdateFileName", "update.zip"}, {"PlayerSaveData", R"({"Privacy":"1"})"}});
    EXPECT_THAT(FailureWith(preferences), HasSubstr("ConfigTable/OffLineConfig.txt"));
}

TEST_F(Startup, EachLeaveSavesOnceAndReportsThePlayTimeSinceTheReturn) {
    StartBare();
    // Set between the bare start and Boot, because the frame rate is read while booting.
    Preferences::SetInt("targetFrameRate", 30);
    Boot();
    EXPECT_EQ(Engine::Current().targetFrameRate, 30);
    std::vector<int> played;
    std::vector<std::int64_t> leftAt;
    int returns = 0;
    EventCenter::Addlistener(MyEventType::ApplicationPaused, Action<float>(this, [&](float s) {
                                 played.push_back(RoundToInt(s));
                                 // Reading the saved time inside the listener shows that it is set
                                 // before the event is sent.
                                 leftAt.push_back(SaveDataManager::GetLong("EixtGameTime"));
                             }));
    EventCenter::Addlistener(MyEventType::ApplicationContinue, Action<>(this, [&] { ++returns; }));

    Do("wait 7\nleave 100\nwait 2");
    ASSERT_EQ(Count(leftAt), 1);
    // The saved time is that of leaving, 7 seconds in, and not that of the return 100 seconds
    // later.
    EXPECT_NEAR(leftAt[0], kStartTime + 7, 1);
    EXPECT_THAT(Preferences::GetString("PlayerSaveData"), HasSubstr("EixtGameTime"));
    // The pause already saves and reports, so quitting afterwards must not add a third entry to
    // `played`.
    Engine::Current().SetPaused(true);
    Do("quit");
    // The second value is 2 because play time starts again at the return; the time away is not
    // counted.
    EXPECT_THAT(played, ElementsAre(7, 2));
    EXPECT_EQ(returns, 1);
}

TEST_F(Startup, TheOfflineRewardNeedsEnoughTimeAwayAndTheEquipmentGuide) {
    Boot();
    const int popupTime = ContentHelp::FindDicOffLineConfig(OffLineConfig::kRow)->popupTime;
    const auto queuedAfter = [this](int seconds) {
        // The half second gives the reward time to reach the popup queue after the return.
        Do(Format("leave {0}\nwait 0.5", seconds));
        return !PopupUIQueue::Instance().IsEmpty();
    };
    // Long enough away, but the guide is not passed yet. The next case has the guide but too
    // little time, and only the last has both.
    EXPECT_FALSE(queuedAfter(popupTime + 2));
    GuideID::SetPass(GuideID::EquipLevelUp, true);
    EXPECT_FALSE(queuedAfter(popupTime - 2));
    EXPECT_TRUE(queuedAfter(popupTime + 2));
}

}  // namespace
}  // namespace game
