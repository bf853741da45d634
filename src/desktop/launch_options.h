#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/maths.h"

namespace game {

/// What the command line says about one run of the game.
struct LaunchOptions {
    std::string dataDir = {};       ///< Empty for $XDG_DATA_HOME/tuvrin.
    std::string settingsFile = {};  ///< Empty for the defaults.
    std::string language = {};      ///< "en", "zh-Hans" or "zh-Hant"; empty for English.
    bool debug = false;
    std::optional<engine::Vec2> size = {};
    std::uint64_t seed = 1;
    /// The scene to start with, if the catalog has it. A test may leave it empty to keep the game from starting.
    std::string firstScene = "Loading";

    // Only the drive reads these.
    std::optional<double> now = {};  ///< Unix seconds at the start; by default the system's.
    bool drawEveryFrame = false;
};

enum class Program { Game, Drive };

/// Fills `options`. Gives an exit status instead if the program has nothing more to do: after the help text, or after
/// one line about a bad option.
std::optional<int> ParseCommandLine(Program program, int argc, const char* const* argv, LaunchOptions& options);

}  // namespace game
