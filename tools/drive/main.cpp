/*
 * Drives a game session from standard input, one command a line, and prints the answer to each. It
 * ends when the input does, when the session has ended or when a signal asks it to quit, and
 * returns the session's exit status.
 */
#include <iostream>
#include <string>

#include "desktop/signals.h"
#include "drive/session.h"
#include "engine/core/text.h"

namespace game::drive {
namespace {

int FollowInput(const LaunchOptions& options) {
    Session session(options);
    for (std::string line; !session.HasEnded() && !QuitSignalled() && std::getline(std::cin, line);) {
        line = engine::Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        // The flush at the end of the line lets a program at the other end of a pipe read the
        // answer before it sends the next command.
        std::cout << session.Run(line).Dump() << std::endl;
    }
    session.Quit();
    return session.ExitStatus();
}

}  // namespace
}  // namespace game::drive

int main(int argc, char** argv) {
    game::LaunchOptions options;
    // A status here means that the command line has already settled the outcome, so no session is
    // started.
    if (const std::optional<int> status = game::ParseCommandLine(game::Program::Drive, argc, argv, options))
        return *status;
    game::CatchSignals();
    try {
        return game::drive::FollowInput(options);
    } catch (const std::exception& error) {
        std::cerr << "tuvrin-drive: " << error.what() << '\n';
        return 1;
    }
}
