#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/session.h"
#include "foundation/prelude.h"
#include "support/engine_fixture.h"

namespace game::testing {

using engine::testing::TempDir;

/// Runs each test in the whole application, in this process, with a temporary data folder and a fixed start time.
/// A fault that the test has not claimed with `TakeFaults` fails it. It starts and ends with `ResetStaticState`, so a
/// test leaves the process as it found it and any test can `Boot` or go to the lobby. The game itself starts once per
/// process: for a restart within one test, use `DriveProcess` on the same folder.
/// It is `Tracked`, so that a test can own its closures: `EventCenter::Addlistener(event, this, [this] { ... })`.
class GameFixture : public ::testing::Test, public Tracked {
protected:
    static constexpr double kStartTime = 1'800'000'000;  ///< 2027-01-15 08:00 UTC.

    GameFixture();
    ~GameFixture() override;

    /// Starts the game with `options` and, if given, the text of a settings file. `Do` and `Try` do so when needed.
    /// A second start in one test ends the first session and resets the static state, as a new process would.
    void Start(const std::string& settingsYaml = {});
    /// Starts the host and the back end without the game, so that a test can replace services or assets before `Boot`.
    void StartBare(const std::string& settingsYaml = {});
    /// Starts the game and runs both start-up steps, but without the loading scene: the save, tables, texts, managers
    /// and UI root are there, the log is on, and no lobby or level follows.
    void Boot(const std::string& settingsYaml = {});
    /// Runs commands, one per line, and gives the last answer. One that is not ok throws, which ends the test.
    Json Do(std::string_view lines);
    /// Runs one command and gives its answer, ok or not.
    Json Try(std::string_view line);
    Json State() { return Do("state"); }

    /// The messages of the faults since the last call.
    std::vector<std::string> TakeFaults();
    /// Whether any log line so far holds `text`.
    bool Logged(std::string_view text) const;

    TempDir dataDir;
    LaunchOptions options;
    std::unique_ptr<drive::Session> session;

private:
    std::vector<std::string> faults;
    std::vector<std::string> lines;
    int listener = 0;
    bool started = false;
};

/// Writes a settings file into a folder and gives its path.
std::string WriteSettings(const std::string& folder, const std::string& yaml);

}  // namespace game::testing
