/*
 * Answers the game's HTTP requests from settings, folders and a checksum. The constructor gathers
 * all that is needed from the settings and the engine, and Answer then only reads those members,
 * so requests share no changing state. Answer matches the path and passes the request on to a
 * JSON, file or order reply; what matches nothing gets a 404.
 */
#include "desktop/server/back_end.h"

#include <filesystem>

#include "desktop/server/sandbox_token.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/scene/engine.h"

namespace game {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kOrderAccepted = 0;
constexpr int kOrderRefused = 1;
constexpr int kTestPurchase = 0;

HttpResponse JsonReply(const Json& body) { return {kOk, {{"Content-Type", "application/json"}}, body.Dump()}; }

/// Only what lies directly in the folder can be named.
HttpResponse FileReply(const std::string& folder, const std::string& name) {
    // The length of 2 puts the zero byte into the search set, where a plain literal would end
    // before it. "a/b", "../a" and ".a" are all refused. An empty name passes, but then the path
    // is the folder itself, which is no regular file.
    const bool plainName = name.find_first_of(std::string_view("/\0", 2)) == name.npos && !name.starts_with('.');
    const std::string path = folder + "/" + name;
    std::error_code ignored;
    // With an empty folder the path would start at the root: "a" would become "/a".
    if (folder.empty() || !plainName || !std::filesystem::is_regular_file(path, ignored)) return {kNotFound};
    return {kOk, {{"Content-Type", "application/octet-stream"}}, ReadFile(path).value_or("")};
}

bool IsSandboxOrder(const std::string& body) {
    try {
        const Json order = Json::Parse(body);
        const auto field = [&](const char* name) { return order.At(name).AsText(); };
        // The token is recomputed from the order's own fields. Text that doesn't parse, or a field
        // that throws when read, counts as no sandbox order.
        return field("purchaseToken") == SandboxToken(field("packageName"), field("productId"), field("orderId"));
    } catch (const std::exception&) {
        return false;
    }
}

Json RemoteValues() {
    Json values = Settings::Value("sandbox.remoteValues");
    for (const char* key : {"strUCGV", "strNewVerTip"}) {
        // A key that the settings leave empty gets the app's version without dots: 1.2.3 becomes
        // "123".
        if (values.At(key).AsText().empty()) values[key] = Replace(Device::AppVersion(), ".", "");
    }
    return values;
}

}  // namespace

BackEnd::BackEnd()
    : orderCheckPath(Settings::Text("orderCheck.path")),
      packsDir(Engine::Current().Options().contentDir + "/packs"),
      filesDir(Settings::Text("sandbox.filesDir")),
      remoteValues(RemoteValues()) {}

HttpResponse BackEnd::Answer(const HttpRequest& request) const {
    // Without a query, find gives npos and substr keeps the whole url.
    const std::string path = request.url.substr(0, request.url.find('?'));
    if (request.method == "POST") return path == orderCheckPath ? CheckOrder(request.body) : HttpResponse{kNotFound};
    if (path == "/" || path == "/time") return {kOk};
    if (path == "/config") return JsonReply(remoteValues);
    for (const auto& [prefix, folder] : {std::pair("/packs/", packsDir), std::pair("/files/", filesDir)}) {
        if (path.starts_with(prefix)) return FileReply(folder, path.substr(std::string_view(prefix).size()));
    }
    return {kNotFound};
}

HttpResponse BackEnd::CheckOrder(const std::string& body) const {
    if (!IsSandboxOrder(body)) return JsonReply(Json::Object({{"code", kOrderRefused}, {"msg", "unknown order"}}));
    const Json details = Json::Object({{"purchaseType", kTestPurchase}});
    // The details travel as a string of JSON inside the JSON reply, so the reader has to parse
    // twice.
    return JsonReply(Json::Object({{"code", kOrderAccepted}, {"data", details.Dump()}}));
}

}  // namespace game
