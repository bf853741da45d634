/*
 * Turns the command line into LaunchOptions with CLI11. The options are first registered and bound
 * to the fields they fill, then one parse writes straight into the caller's struct, where a field
 * keeps its default if its option is absent. The drive registers some options more, which the game
 * itself rejects as unknown.
 */
#include "desktop/launch_options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/text.h"

namespace game {
namespace {

constexpr int kBadOptionStatus = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

engine::Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong number of sides, or one that isn't a number, becomes 0 and so fails the range
        // check below. "640x960" gives 640 and 960, while "640" and "640x32" are both refused.
        const int pixels = sides.size() == 2 ? engine::TryParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
        throw CLI::ValidationError(
            "--size", engine::Format("'{0}' is not WxH with sides from {1} to {2}", text, kSmallestSide, kLargestSide));
    };
    return engine::Vec2(side(0), side(1));
}

void AddCommonOptions(CLI::App& app, LaunchOptions& options) {
    app.add_option("--data-dir", options.dataDir, "Where the player's files live (default: $XDG_DATA_HOME/tuvrin)")
        ->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "A YAML file of addresses, keys and switches; see README.md")
        ->type_name("FILE");
    app.add_option("--lang", options.language, "The device's language; a choice made in the game wins over it")
        ->check(CLI::IsMember({"en", "zh-Hans", "zh-Hant"}));
    app.add_flag("--debug", options.debug, "Turn on the log and the developer console");
    // ParseSize runs during the parse, so its ValidationError ends up in the same handler as
    // CLI11's own errors.
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "The screen in pixels")
        ->type_name("WxH");
}

void AddDriveOptions(CLI::App& app, LaunchOptions& options) {
    constexpr double kLatestStart = 1e11;
    app.add_option("--seed", options.seed, "Seeds the game's random numbers (default: 1)")->type_name("N");
    app.add_option("--now", options.now, "The calendar's start in Unix seconds (default: the present)")
        ->check(CLI::Range(0., kLatestStart).description(""))
        ->type_name("UNIX");
    app.add_flag("--draw", options.drawEveryFrame, "Draw every frame, not only for screenshots");
    app.footer("Reads a command per line from standard input and answers each with a line of JSON; see docs/drive.md.");
}

}  // namespace

std::optional<int> ParseCommandLine(Program program, int argc, const char* const* argv, LaunchOptions& options) {
    const bool drive = program == Program::Drive;
    CLI::App app(drive ? "Plays Tuvrin from a script, without a window." : "Tuvrin, a portrait action shooter.",
                 drive ? "tuvrin-drive" : "tuvrin");
    AddCommonOptions(app, options);
    if (drive) AddDriveOptions(app, options);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << error.what() << " (try --help)\n";
        return kBadOptionStatus;
    }
}

}  // namespace game
