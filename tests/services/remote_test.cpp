/*
 * Checks how remote values reach the game and what they set off: defaults, the download of a hot
 * update, its storage and use, and the version tip. Most tests start bare, put a FixedConfig in
 * place of the host's remote configuration and only then boot, because the first fetch happens
 * during the start. Bundles are built with the real content tool into `files`, which the game
 * reads under local:/files/ or from a test server. What was kept is judged by the preferences, the
 * data folder and the text table that the game then loads.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "foundation/assets/res_mgr.h"
#include "playerdata/save/save_data_manager.h"
#include "services/downloads/download_mgr.h"
#include "services/remote/remote_conf_mgr.h"
#include "support/drive_process.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"
#include "support/test_server.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using EMConf = RemoteConfMgr::EMConf;

/// Answers every fetch with `values`.
struct FixedConfig : RemoteConfig {
    // Hands over the values first and reports completion through Host::Post, outside this call, so
    // callers see the old values until the game has run on.
    void Fetch(int, Action<Outcome> done) override {
        NoteFetched(values);
        Host::Post([done] { done(Outcome::Completed); });
    }
    Json values = Json::Object();
};

class Remote : public testing::GameFixture {
protected:
    // The version 1.2.3 matters: the hot update ranges are compared with it as 123. The wait at
    // the end lets the first fetch finish before a test changes anything.
    void BootWithFixedConfig() {
        StartBare("app: {version: 1.2.3}\nsandbox: {filesDir: " + files.Path() + "}");
        Host::Services().remoteConfig = config;
        Boot();
        Do("wait 0.2");
    }

    /// Makes a bundle whose only table is the texts, with another title for the version tip.
    void WriteBundle(const std::string& name) {
        // The source folder is temporary and goes away on return, together with the tool's other
        // output. Only the bundle remains, in `files`.
        const testing::TempDir source;
        const std::string texts = ReadFile(ProgramFolder() + "/content/ConfigTable/Language.txt").value();
        std::filesystem::create_directory(source.Path() + "/ConfigTable");
        // The altered title is the mark by which the tests tell a loaded bundle from the built-in
        // table.
        ReplaceFile(source.Path() + "/ConfigTable/Language.txt", Replace(texts, "New Version", "Hot Version"));
        const std::string command =
            Format("{0}/tuvrin-content --source {1} --output {1}/out --bundle {2}/{3} >/dev/null", ProgramFolder(),
                   source.Path(), files.Path(), name);
        // Leaves only this helper when the tool fails; the calling test runs on without a bundle.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    bool TipIsOpen() { return std::ranges::count(State().At("windows").Items(), Json("NewVerUpdateTipWindow")) > 0; }

    testing::TempDir files;
    Shared<FixedConfig> config = MakeShared<FixedConfig>();
};

TEST_F(Remote, AKeyThatNeitherServerNorSuiteHasReadsAsItsLocalDefault) {
    config->values = Json::Object({{"bKeepShow", false}});
    StartBare("app: {version: 1.2.3}");
    Host::Services().remoteConfig = config;
    RemoteConfMgr& remote = RemoteConfMgr::Instance();
    remote.WaitSuiteInit();
    remote.FetchDataAsync();
    // The fetch has been started but not answered, so the local default still holds. After the
    // wait the server's `false` replaces it.
    EXPECT_TRUE(remote.GetB(EMConf::bKeepShow));
    Do("wait 0.2");
    EXPECT_FALSE(remote.GetB(EMConf::bKeepShow));
    // Neither this key nor the next is among the served values, so both come from the local
    // defaults.
    EXPECT_EQ(remote.GetS(EMConf::strNewVerTip), "123");
    EXPECT_EQ(remote.GetL(EMConf::iConfVer), 100);
}

TEST_F(Remote, AHotUpdateNeedsItsSwitchANewerConfigurationAndAFittingVersion) {
    BootWithFixedConfig();
    int requests = 0;
    Http::SetLocalServer([&](const HttpRequest& request) {
        // Adds 1 for the bundle's address and 0 for any other. The answer is always 404, so no
        // case leaves a stored bundle that would affect the next.
        requests += request.url == "/update.zip";
        return HttpResponse{.status = 404};
    });
    struct Case {
        bool enabled;
        int offered, stored;
        const char* range;
        int requests;
    };
    // The first case passes every condition and the others vary it. The switch must be on and the
    // offered number above the stored one, but 52 over 10 is still refused while 53 over 52 is
    // taken. Against version 123, "120~123~9" fits because the upper end is included and the third
    // part ignored, "123+" means 123 or later, and a single number must be equal. A dotted version
    // or a bare "~" fits nothing.
    for (const Case& c : {Case{true, 60, 52, "123", 1},
                          {false, 60, 52, "123", 0},
                          {true, 60, 60, "123", 0},
                          {true, 52, 10, "123", 0},
                          {true, 53, 52, "120~123~9", 1},
                          {true, 60, 52, "124~200", 0},
                          {true, 60, 52, "100~122", 0},
                          {true, 60, 52, "123+", 1},
                          {true, 60, 52, "124+", 0},
                          {true, 60, 52, "122", 0},
                          {true, 60, 52, "1.2.3", 0},
                          {true, 60, 52, "~", 0}}) {
        config->values = Json::Object({{"bUpdateConfVer", c.enabled},
                                       {"iConfVer", c.offered},
                                       {"strUCGV", c.range},
                                       {"strConfDownloadURL", "local:/update.zip"}});
        Preferences::SetInt("ConfVer", c.stored);
        RemoteConfMgr::Instance().FetchDataAsync();
        Do("wait 0.2");
        // Reads the count and sets it back to 0 in one step, so each case starts afresh.
        EXPECT_EQ(std::exchange(requests, 0), c.requests) << c.range << " " << c.offered;
        // A download that failed must not be noted as the current configuration, or it would never
        // be tried again.
        EXPECT_EQ(Preferences::GetInt("ConfVer"), c.stored);
    }
}

TEST_F(Remote, OnlyABundleUnderAPlainNewNameIsStored) {
    WriteBundle("first.zip");
    // A valid bundle under the name of a file the game keeps itself. Only the name can be the
    // reason to refuse it.
    std::filesystem::copy(files.Path() + "/first.zip", files.Path() + "/device_id");
    ReplaceFile(files.Path() + "/rubbish.zip", "no bundle");
    BootWithFixedConfig();
    // Writes the save now, so that the loop below also meets the files that saving creates.
    SaveDataManager::FocusSave();
    // Removed before the loop, which expects every name left in the data folder to be refused.
    std::filesystem::remove(options.settingsFile);
    for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) {
        EXPECT_FALSE(DownloadMgr::IsHotupdateName(file.path().filename())) << file;
    }
    for (const char* name : {"", ".", "..", "a\\b", "a/b", "packs", "sandbox_orders.json", "preferences.json.tmp"}) {
        EXPECT_FALSE(DownloadMgr::IsHotupdateName(name)) << name;
    }

    // The first name is stored and must survive all that follow: a file that is no bundle, one
    // that is missing, one with a reserved name, and finally its own name again, which is turned
    // down as already present.
    for (const std::string name : {"first.zip", "rubbish.zip", "missing.zip", "device_id", "first.zip"}) {
        DownloadMgr::Instance().DownloadHotupdate("local:/files/" + name);
        Do("wait 0.2");
        EXPECT_EQ(Preferences::GetString("hotupdateFileName"), "first.zip") << name;
        EXPECT_TRUE(HasText(ResMgr::LoadTextConf("ConfigTable/Language.txt"), "Hot Version")) << name;
    }
    EXPECT_TRUE(Logged("热更包名字与现有相同"));
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() + "/rubbish.zip"));
    // The device's identity is still in its file, so the bundle of that name did not overwrite it.
    EXPECT_TRUE(HasText(ReadFile(dataDir.Path() + "/device_id").value(), Device::UniqueId()));
}

TEST_F(Remote, AHotUpdateThatCannotBeKeptOnAFullDiskIsNotNotedAndCanBeKeptLater) {
    WriteBundle("tables60.zip");
    BootWithFixedConfig();
    DownloadMgr::Instance().DownloadHotupdate("local:/files/tables60.zip");
    // The limit on file size covers only the frames in which the download is written; it was
    // requested just before.
    engine::testing::WithFilesUpTo(16, [&] { Do("wait 0.2"); });
    // A full disk is an expected condition: it is logged and does not count as a fault.
    EXPECT_THAT(TakeFaults(), IsEmpty());
    EXPECT_TRUE(Logged("The hot update could not be kept"));
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() + "/tables60.zip"));
    EXPECT_FALSE(Preferences::HasKey("hotupdateFileName"));
    EXPECT_FALSE(Preferences::HasKey("ConfVer"));

    // The failed attempt must leave no trace that makes the same name look already stored.
    DownloadMgr::Instance().DownloadHotupdate("local:/files/tables60.zip");
    Do("wait 0.2");
    EXPECT_EQ(Preferences::GetString("hotupdateFileName"), "tables60.zip");
    EXPECT_EQ(ReadFile(dataDir.Path() + "/tables60.zip"), ReadFile(files.Path() + "/tables60.zip"));
}

TEST_F(Remote, AHotUpdateFromTheServerChangesATableAtTheNextStart) {
    WriteBundle("tables60.zip");
    const testing::TestServer store("sandbox: {filesDir: " + files.Path() + "}");
    const std::string settings = Format(
        "caFile: {0}\nsandbox: {{remoteValues: {{bUpdateConfVer: true, iConfVer: 60, strConfDownloadURL: '{1}'}}}}",
        store.CaFile(), store.Url("/files/tables60.zip"));
    // Takes the process as a temporary, which lives until the end of the calling statement. The
    // first game has therefore ended before the second starts on the same folder.
    const auto titles = [](testing::DriveProcess&& game) {
        return game.Do("lobby\nopen NewVerUpdateTipWindow\nwait 1\nlook").At("texts").Items();
    };
    // The bundle is fetched during this run, but the tables already loaded stay in use, so the old
    // title is still shown.
    EXPECT_THAT(
        titles(testing::DriveProcess(dataDir.Path(), {"--settings", testing::WriteSettings(files.Path(), settings)})),
        Contains(Json("New Version")));
    // Started without the settings that offered the bundle, so the new title can come only from
    // what the first run stored.
    EXPECT_THAT(titles(testing::DriveProcess(dataDir.Path())), Contains(Json("Hot Version")));
}

TEST_F(Remote, TheVersionTipShowsOnceADayAndLeadsToTheStore) {
    Start("sandbox: {remoteValues: {strNewVerTip: '101'}}");
    // Plays a short level and comes back to the lobby, since a return is another occasion for the
    // tip.
    const auto comesOnReturning = [this] {
        Do("start 1 1 0\nautoplay lobby\nwait 4");
        return TipIsOpen();
    };
    Do("lobby");
    Do("wait 4");
    // The tip may come on the first visit or only after one return; the level is played only when
    // it is not open yet.
    ASSERT_TRUE(TipIsOpen() || comesOnReturning());
    Do("tap Update\nwait 1");
    EXPECT_EQ(Device::LastOpenedUrl(), Settings::Text("app.storePage"));
    EXPECT_FALSE(TipIsOpen());
    EXPECT_FALSE(comesOnReturning());

    // 86400 seconds are 24 * 60 * 60, one full day away, after which the tip is due again.
    Do("leave 86400\nwait 1");
    ASSERT_TRUE(comesOnReturning());
    Do("tap Cancel\nwait 1");
    EXPECT_FALSE(TipIsOpen());
}

}  // namespace
}  // namespace game
