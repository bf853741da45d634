/*
 * Runs the server program as a child process and talks to it in lines of JSON. Starting it yields
 * one answer, which carries the port, and each command told to it yields another, so answers stay
 * matched to commands.
 */
#include "support/test_server.h"

#include "support/game_fixture.h"

namespace game::testing {

TestServer::TestServer(const std::string& settingsYaml) : settingsFile(WriteSettings(folder.Path(), settingsYaml)) {
    Start();
}

void TestServer::Start() {
    const std::vector<std::string> arguments{"--certificate-dir", folder.Path(), "--settings",
                                             settingsFile,        "--port",      ToText(port)};
    // An earlier server is destroyed, and thereby killed, before the new one starts. The new one
    // is asked for the port reported last, so older URLs can still work.
    process.emplace("tuvrin-server", arguments);
    port = ReadAnswer().At("port").AsInt();
}

std::string TestServer::Url(std::string_view path) const { return Format("https://127.0.0.1:{0}{1}", port, path); }

std::string TestServer::GameSettings() const {
    // Doubled braces come out as single ones in the YAML.
    return Format(
        "caFile: '{0}'\n"
        "time: {{globalSite: '{1}', chineseSite: '{1}'}}\n"
        "orderCheck: {{server: 'https://127.0.0.1', port: {2}}}\n"
        "remoteConfig: {{url: '{3}'}}\n",
        CaFile(), Url("/time"), port, Url("/config"));
}

Json TestServer::Tell(std::string_view line) {
    process.value().WriteLine(line);
    Json answer = ReadAnswer();
    if (!answer.At("ok").AsBool()) throw Error("tuvrin-server: " + answer.At("error").AsText());
    return answer;
}

Json TestServer::ReadAnswer() {
    const std::optional<std::string> line = process->ReadLine();
    if (!line) throw Error("tuvrin-server has ended: " + process->Errors());
    return Json::Parse(*line);
}

}  // namespace game::testing
