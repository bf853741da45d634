#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "support/engine_fixture.h"

namespace game::testing {

/// One of the built programs, running beside the test. It is killed if it is still there when this object ends.
class ChildProcess {
public:
    /// `program` is a name in the build folder, such as "tuvrin".
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(std::string_view line);
    /// The next line of its output; nothing once that has ended.
    std::optional<std::string> ReadLine();

    void Signal(int signal);
    /// Waits for its end. Gives its exit status, or 128 plus the signal that ended it.
    int Wait();
    /// Ends its input and waits.
    int Finish();
    /// SIGKILL: it gets no chance to save.
    void Kill();

    /// What it has written to standard error so far.
    std::string Errors() const;

private:
    engine::testing::TempDir scratch;
    int id = 0;
    int channel = -1;
    std::optional<int> status;
    std::string unread;
};

/// tuvrin-drive on a data folder, for tests that restart or kill the game.
class DriveProcess : public ChildProcess {
public:
    /// Unless `arguments` hold "--now", the clock starts where `GameFixture`'s does.
    explicit DriveProcess(const std::string& dataDir, std::vector<std::string> arguments = {});

    /// Runs commands, one per line, and gives the last answer. One that is not ok throws, which ends the test.
    engine::Json Do(std::string_view lines);
    /// Runs one command and gives its answer, ok or not. Throws if the program has ended.
    engine::Json Try(std::string_view line);
};

}  // namespace game::testing
