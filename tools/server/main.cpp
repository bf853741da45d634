/*
 * Runs an HTTPS server as a console tool steered through standard input and output. The arguments
 * fill an Options, and Serve then starts the server, prints its port and CA file as one JSON line,
 * and answers each input line with another. One set of switches serves both the command line and
 * those input lines, so the misbehaviour chosen at start can be replaced while the server runs.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/folders.h"
#include "desktop/settings_file.h"
#include "desktop/signals.h"
#include "engine/platform/settings.h"
#include "engine/scene/engine.h"
#include "server/https_server.h"

namespace game::server {
namespace {

struct Options {
    std::string certificateDir;
    std::string settingsFile;
    // Empty means the port comes from the settings; 0 counts as given and is passed on as it is.
    std::optional<int> port;
    Mischief mischief;
};

// Binds the switches to the fields of mischief by reference, so it must outlive the parsing.
void AddMischiefOptions(CLI::App& app, Mischief& mischief) {
    app.add_option("--delay", mischief.delaySeconds, "Wait so many seconds before each reply")
        ->check(CLI::Range(0, 3600));
    app.add_option("--stall", mischief.stallSeconds, "Wait so many seconds half-way through each reply")
        ->check(CLI::Range(0, 3600));
    app.add_option("--fail", mischief.status, "Reply with this status")->check(CLI::Range(200, 599));
    app.add_option("--body", mischief.body, "Reply with this text");
    app.add_flag("--cut", mischief.cut, "Hang up half-way through each reply");
    app.add_flag("--corrupt", mischief.corrupt, "Spoil the bytes of each reply");
    app.add_option("--only", mischief.only, "Misbehave only for paths that hold this text");
    app.add_option("--times", mischief.times, "Misbehave only for so many requests")->check(CLI::NonNegativeNumber);
}

Json Obey(HttpsServer& server, const std::string& line) {
    if (line == "requests") return Json::Object({{"ok", true}, {"requests", server.TakeRequests()}});
    // Starts afresh for each line, so switches don't add up: after "--fail 503", the line "--delay
    // 2" drops the 503.
    Mischief mischief;
    CLI::App switches;
    AddMischiefOptions(switches, mischief);
    try {
        switches.parse(line);
    } catch (const CLI::ParseError& error) {
        // Returns before SetMischief, so a bad line leaves the earlier behaviour in force.
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
    server.SetMischief(mischief);
    return Json::Object({{"ok", true}});
}

void Serve(const Options& options) {
    const Engine engine({.contentDir = ContentDir(), .dataDir = options.certificateDir});
    ApplySettingsFile(options.settingsFile);
    const CertificateFiles certificate = EnsureCertificate(options.certificateDir);
    HttpsServer server(certificate, options.port.value_or(Settings::Int("orderCheck.port")), options.mischief);
    // Asks the server for the port, since 0 in the options names no real one. std::endl flushes,
    // so a reader on a pipe gets the line at once.
    std::cout << Json::Object({{"port", server.Port()}, {"caFile", certificate.certificate}}).Dump() << std::endl;

    // The end of input stops only the commands; the loop below keeps the server alive until a quit
    // signal, looking every 100 ms.
    for (std::string line; !QuitSignalled() && std::getline(std::cin, line);) {
        std::cout << Obey(server, Trim(line)).Dump() << std::endl;
    }
    while (!QuitSignalled()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace game::server

int main(int argc, char** argv) {
    game::server::Options options;
    CLI::App app("Tuvrin's back end, over HTTPS on 127.0.0.1.", "tuvrin-server");
    app.add_option("--certificate-dir", options.certificateDir, "Where its certificate lies, or is made")->required();
    app.add_option("--settings", options.settingsFile, "A settings file, as for the game");
    app.add_option("--port", options.port, "0 for any free one (default: the order check's)")
        ->check(CLI::Range(0, 65535));
    game::server::AddMischiefOptions(app, options.mischief);
    app.footer(
        "A line of switches on standard input replaces the way it misbehaves, and an empty line ends that.\n"
        "The line \"requests\" lists what it has been asked. It runs until it is interrupted.");
    // Returns from main by itself on bad arguments or --help, before any server starts.
    CLI11_PARSE(app, argc, argv);

    game::CatchSignals();
    try {
        game::server::Serve(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tuvrin-server: " << error.what() << '\n';
        return 1;
    }
}
