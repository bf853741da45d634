#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/task.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// A request to send, with its address, method, headers and body.
struct HttpRequest {
    std::string url;  ///< "https:", "http:", or "local:" for the back end inside this process.
    std::string method = "GET";
    HttpHeaders headers = {};
    std::string body = {};
    float timeoutSeconds = 0;  ///< For the whole exchange; 0 for none.
    bool followRedirects = true;
    /// If set, the body goes to this file instead of memory. The file appears only once all of it has come with a
    /// status of 2xx.
    std::string downloadPath = {};
};

/// The reply to a request, or why there was none.
struct HttpResponse {
    int status = 0;  ///< 0 if no complete reply came.
    HttpHeaders headers = {};
    std::string body = {};
    std::string error = {};  ///< Says why, whenever `Failed`.

    bool IsNetworkError() const { return status == 0; }
    /// A network error, or a status of 400 or more.
    bool Failed() const { return IsNetworkError() || status >= 400; }
    /// The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;
};

/// A request under way. It ends at the start of a later frame, and is dropped when nobody holds it any more.
class HttpCall : public SharedObject {
public:
    bool IsDone() const { return done; }
    /// Empty until it is done.
    const HttpResponse& Response() const { return response; }
    std::int64_t BytesReceived() const { return received; }
    /// From 0 to 1; 0 while the size is unknown.
    float Progress() const;

    Event<> onDone;

private:
    friend class HttpClient;

    HttpResponse response;
    std::int64_t received = 0;
    std::int64_t expected = 0;
    bool done = false;
};

/// Certificates are always verified, against the system's authorities or the setting "caFile".
namespace Http {

Shared<HttpCall> Send(HttpRequest request);
inline Shared<HttpCall> Get(std::string url, float timeoutSeconds = 0) {
    return Send({.url = std::move(url), .timeoutSeconds = timeoutSeconds});
}

/// `co_await Http::Reply(call);`
inline Wait Reply(Shared<HttpCall> call) {
    return Until([call] { return call->IsDone(); });
}

/// Answers "local:" addresses for the life of this engine; the request's url is then its path, such as "/time".
/// Without one they fail as network errors. The client adds the Date header from the engine's calendar.
using LocalServer = std::function<HttpResponse(const HttpRequest&)>;
void SetLocalServer(LocalServer server);

/// Whether a request is open that really crosses a socket.
bool IsUsingNetwork();

}  // namespace Http

}  // namespace engine
