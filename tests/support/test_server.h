#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/drive_process.h"

namespace game::testing {

/// tuvrin-server on a free loopback port, with a certificate of its own.
class TestServer {
public:
    /// `settingsYaml` is for the server: "sandbox: {remoteValues: {iConfVer: 60}, filesDir: ...}".
    explicit TestServer(const std::string& settingsYaml = {});

    /// The port and the certificate stay the same across a stop.
    void Stop() { process.reset(); }
    void Start();

    std::string Url(std::string_view path) const;
    std::string CaFile() const { return folder.Path() + "/certificate.pem"; }
    /// The text of a settings file that trusts this server and sends it the time, order and configuration requests.
    /// For packs, add "packs: {catalog: <Url("/packs/packs.tsv")>}".
    std::string GameSettings() const;

    /// Takes the program's switches, such as "--fail 500 --only /packs --times 1", "--delay 6", "--cut", "--corrupt"
    /// or "--body rubbish". They replace any earlier ones.
    void Misbehave(std::string_view switches) { Tell(switches); }
    void Behave() { Tell(""); }
    /// What it was asked since the last call: objects with "method", "path", "contentType" and "body".
    engine::Json TakeRequests() { return Tell("requests").At("requests"); }

private:
    engine::Json Tell(std::string_view line);
    engine::Json ReadAnswer();

    engine::testing::TempDir folder;
    std::string settingsFile;
    std::optional<ChildProcess> process;
    int port = 0;
};

}  // namespace game::testing
