/*
 * Checks how the programs start, refuse and end. One group of tests launches them as child
 * processes and judges their exit status and error output, each drive working in a temporary data
 * folder. The other runs drive commands in a session inside the test, where frames, calendar,
 * faults and exit status can be read directly. A refusal has one shape throughout: a failing
 * status and a single line that names the reason.
 */
#include <csignal>
#include <cstdlib>

#include "desktop/desktop_fixture.h"
#include "engine/core/calendar.h"
#include "engine/core/files.h"
#include "engine/platform/startup.h"
#include "engine/scene/scenes.h"
#include "support/drive_process.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Splitting "reason\n" at the newline gives the reason and an empty text. Exactly these two parts
// mean that one complete line was written and nothing else.
void ExpectRefusal(ChildProcess& process, const std::string& reason) {
    EXPECT_NE(process.Finish(), 0) << reason;
    EXPECT_THAT(Split(process.Errors(), '\n'), ElementsAre(HasSubstr(reason), ""));
}

TEST(ProgramsTest, ABadOptionOrSettingGivesOneLineAndAFailure) {
    const TempDir folder;
    const std::pair<std::vector<std::string>, const char*> options[] = {{{"--frobnicate"}, "--frobnicate"},
                                                                        {{"--lang", "fr"}, "--lang"},
                                                                        {{"--size", "720"}, "not WxH"},
                                                                        {{"--seed", "3"}, "--seed"}};
    for (const auto& [arguments, reason] : options) {
        ChildProcess game("tuvrin", arguments);
        ExpectRefusal(game, reason);
    }

    const std::pair<const char*, const char*> settings[] = {
        {"editor: true\ntime: {globleSite: x}", "settings.yml:2: there is no setting 'time.globleSite'"},
        {"orderCheck: {port: many}", "'orderCheck.port' must be a whole number"},
        {"time: [", "settings.yml"},
        {"time: now", "settings.yml:1"}};
    for (const auto& [yaml, reason] : settings) {
        DriveProcess drive(folder.Path(), {"--settings", WriteSettings(folder.Path(), yaml)});
        ExpectRefusal(drive, reason);
    }
    // A settings file that was named but does not exist is refused as well, and not passed over in
    // favour of defaults.
    DriveProcess drive(folder.Path(), {"--settings", folder.Path() + "/absent.yml"});
    ExpectRefusal(drive, "absent.yml");
}

/// Takes variables out of the environment that the programs started here inherit, and puts them back.
class WithoutVariables {
public:
    // Notes just the variables that are set, so that one that was absent stays absent afterwards.
    // The value is copied before unsetenv, since the pointer from getenv may not outlive the
    // change.
    explicit WithoutVariables(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
            unsetenv(name);
        }
    }
    // A copy would put the variables back a second time, when it ends.
    WithoutVariables(const WithoutVariables&) = delete;
    ~WithoutVariables() {
        for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> kept;
};

TEST(ProgramsTest, WithoutADisplayTheGameSaysSoInOneLine) {
    const TempDir folder;
    // Declared before the child process, so the variables are still missing when the child is
    // started and inherits the environment.
    const WithoutVariables noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                                     "SDL_VIDEODRIVER"};
    ChildProcess game("tuvrin", {"--data-dir", folder.Path()});
    EXPECT_NE(game.Finish(), 0);
    EXPECT_THAT(Split(game.Errors(), '\n'), ElementsAre("tuvrin: cannot open a window: there is no display", ""));
}

TEST(ProgramsTest, ADamagedSaveStopsTheGameAndStaysAsItIs) {
    const TempDir folder;
    const std::string path = folder.Path() + "/preferences.json";
    // The text breaks off inside a string, so it cannot be read as JSON. The refusal must name the
    // file, and the file must keep these exact bytes so that the player's data can still be
    // rescued.
    ReplaceFile(path, R"({"PlayerSaveData":"{)");
    DriveProcess drive(folder.Path());
    ExpectRefusal(drive, path);
    EXPECT_EQ(ReadFile(path), R"({"PlayerSaveData":"{)");
}

TEST(ProgramsTest, OneCopyAtATimeUsesADataFolder) {
    const TempDir folder;
    DriveProcess first(folder.Path());
    // Waiting for an answer ensures that the first copy is up and holds the folder before the
    // second one tries it.
    first.Do("state");
    DriveProcess second(folder.Path());
    ExpectRefusal(second, "another copy");

    // A killed process gets no chance to tidy up, so its claim on the folder must end with it, or
    // the third copy could not start.
    first.Kill();
    DriveProcess third(folder.Path());
    third.Do("state");
    EXPECT_EQ(third.Finish(), 0);
}

TEST(ProgramsTest, ASignalEndsTheDriveLikeAQuit) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const TempDir folder;
        DriveProcess drive(folder.Path());
        drive.Do("state");
        // For SIGINT a very long wait is sent without awaiting its answer, so the signal has to
        // end a drive that has work pending. SIGTERM meets one that has answered its last command.
        if (signal == SIGINT) drive.WriteLine("wait 1000000");
        drive.Signal(signal);
        EXPECT_EQ(drive.Wait(), 0);
    }
}

/// Writes down what the application tells it.
struct Witness : Component {
    void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard->push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard->push_back("quit"); }

    // Shared, so that a test can keep the list and read it after the session has quit, when the
    // component may be gone.
    Shared<std::vector<std::string>> heard = MakeShared<std::vector<std::string>>();
};

using DriveTest = DesktopFixture;

TEST_F(DriveTest, LeavingMovesTheCalendarButNotTheGame) {
    Start();
    const auto heard = SceneObject::Create("Witness")->AddComponent<Witness>()->heard;
    Do("wait 2\nleave 86400\nquit");
    // Two seconds at 60 frames each make 120, which leaves two frames for everything else,
    // including the day away. The calendar moves by the whole 86400 + 2 seconds.
    EXPECT_EQ(Time::Frame(), 122);
    EXPECT_NEAR(Calendar::Now(), kStartTime + 86402, 0.1);
    EXPECT_THAT(*heard, ElementsAre("pause", "blur", "resume", "focus", "quit"));
    EXPECT_EQ(session->ExitStatus(), 0);
}

TEST_F(DriveTest, AWrongCommandSaysWhyAndFailsTheRun) {
    const std::pair<const char*, const char*> cases[] = {{"dance", "no command 'dance'"},
                                                         {"until", "usage: until NAME [S]"},
                                                         {"wait soon", "'soon' is not a number"},
                                                         {"wait -1", "'-1' is not from 0"},
                                                         {"until \"Far Away\" 0.5", "Far Away did not come"}};
    // Try hands back the error of a failed command instead of failing the test, so all five cases
    // can run in one session.
    for (const auto& [line, reason] : cases) EXPECT_THAT(Try(line).At("error").AsText(), HasSubstr(reason));

    Assets::Define("Scenes/Yard", "children: [{name: Gate}]");
    Scenes::Load("Yard");
    // Later commands still work after the mistakes, but the exit status remembers that something
    // failed.
    EXPECT_EQ(Do("until Yard\nstate").At("scene").AsText(), "Yard");
    EXPECT_EQ(session->ExitStatus(), 1);
}

TEST_F(DriveTest, AStoppedStartUpEndsTheRunWithItsMessage) {
    Start();
    // The message has to surface twice: as the error of the next command and as the one recorded
    // fault.
    StopStartup("the tables are broken");
    EXPECT_EQ(Try("wait 1").At("error").AsText(), "the tables are broken");
    EXPECT_TRUE(session->HasEnded());
    EXPECT_THAT(TakeFaults(), ElementsAre("the tables are broken"));
}

}  // namespace
}  // namespace game::testing
