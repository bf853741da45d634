/*
 * Sends HTTP requests and carries them on once a frame. Send only queues an exchange, which refers
 * to the caller's `HttpCall` without keeping it alive, so dropping the call abandons the request.
 * At the start of a frame the client discards abandoned exchanges, pumps the pool and advances the
 * rest. Local addresses are answered by a function of the program, others by a `CurlTransfer`;
 * both end in the same steps, which fill in the call and then run its listener.
 */
#include "engine/platform/http.h"

#include <algorithm>
#include <memory>

#include "engine/core/calendar.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/curl_transfer.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_order.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr std::string_view kLocalScheme = "local:";

/// "/time" for "local:/time", "local:time" and "local://host:1/time".
std::string LocalPath(std::string_view url) {
    std::string_view rest = url.substr(kLocalScheme.size());
    if (rest.starts_with("//")) rest.remove_prefix(std::min(rest.find('/', 2), rest.size()));
    return (rest.starts_with('/') ? "" : "/") + std::string(rest);
}

void MoveBodyToFile(HttpResponse& response, const std::string& path) {
    // Taken out first, so the response carries no body whether or not the file gets written.
    const std::string body = std::exchange(response.body, {});
    if (response.Failed()) return;
    try {
        // Integer division lets 200 to 299 through. A 304 gives 3, so it cannot overwrite the file
        // with its body.
        if (response.status / 100 != 2) throw Error(Format("HTTP {0} brought no file", response.status));
        ReplaceFile(path, body);
    } catch (const std::exception& error) {
        // A file that cannot be written also turns the response into an error.
        response = {.error = error.what()};
    }
}

}  // namespace

/// Carries the open requests from frame to frame.
class HttpClient : public System {
public:
    int Order() const override { return order::kHttp; }

    void BeginFrame() override {
        if (exchanges.empty()) return;
        // Done before pumping, so that abandoned transfers are destroyed and cost no more work.
        std::erase_if(exchanges, [](const Exchange& exchange) { return !exchange.call; });
        if (pool) pool->Pump();
        // A listener may send more requests; those wait for the next frame.
        for (Exchange& exchange : std::exchange(exchanges, {})) {
            // A listener that ran earlier in this loop may have dropped this call.
            if (!exchange.call) continue;
            // Moving an exchange leaves its transfer at the same address, which libcurl relies on.
            if (!Advance(exchange)) exchanges.push_back(std::move(exchange));
        }
    }

    Shared<HttpCall> Send(HttpRequest request) {
        Shared<HttpCall> call = MakeShared<HttpCall>();
        std::unique_ptr<CurlTransfer> transfer;
        if (!request.url.starts_with(kLocalScheme)) {
            // The pool is made for the first request that needs the network; local ones do without
            // it.
            if (!pool) pool = std::make_unique<CurlPool>();
            transfer = std::make_unique<CurlTransfer>(*pool, request, Settings::Text("caFile"));
        }
        exchanges.push_back({call.Get(), std::move(request), std::move(transfer)});
        return call;
    }

    bool IsUsingNetwork() const {
        return std::any_of(exchanges.begin(), exchanges.end(), [](const Exchange& e) { return e.call && e.transfer; });
    }

    Http::LocalServer localServer;

private:
    struct Exchange {
        Ref<HttpCall> call;
        HttpRequest request;
        std::unique_ptr<CurlTransfer> transfer;  ///< Nothing for a local address.
    };

    /// Returns whether the exchange has ended.
    bool Advance(Exchange& exchange) {
        // Keeps the call alive to the end, even if its listener drops the last other reference.
        const Shared<HttpCall> call = SharedFrom(exchange.call.Get());
        if (exchange.transfer && !exchange.transfer->IsFinished()) {
            call->received = exchange.transfer->BytesReceived();
            call->expected = exchange.transfer->BytesExpected();
            return false;
        }
        HttpResponse response = exchange.transfer ? exchange.transfer->TakeResponse() : AskLocally(exchange.request);
        // Must come before the body moves to a file, which would leave a size of 0.
        if (!response.Failed()) call->received = call->expected = std::ssize(response.body);
        if (response.Failed() && response.error.empty()) response.error = Format("HTTP {0}", response.status);
        if (!exchange.request.downloadPath.empty()) MoveBodyToFile(response, exchange.request.downloadPath);

        // The response and the flag are set before the listener runs, so that it sees a finished
        // call.
        call->response = std::move(response);
        call->done = true;
        Guard("The end of a request", call->onDone);
        return true;
    }

    HttpResponse AskLocally(HttpRequest request) const {
        // Stands unless the local server's answer replaces it. It is built before the address is
        // cut down to its path, so it names the full address.
        HttpResponse response{.error = "nothing answers " + request.url};
        request.url = LocalPath(request.url);
        if (localServer) Guard("The local server", [&] { response = localServer(request); });
        // A local answer without a date gets the current time, as a web server would send.
        if (!response.IsNetworkError() && !response.Header("Date")) {
            response.headers.emplace_back("Date", FormatHttpDate(Calendar::UnixSeconds()));
        }
        return response;
    }

    // Declared before the exchanges and so destroyed after them: their transfers still need the
    // pool's handle when they go.
    std::unique_ptr<CurlPool> pool;
    std::vector<Exchange> exchanges;
};

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // Case does not matter in header names. Of several with the same name, the first counts.
        if (ToLower(key) == ToLower(name)) return value;
    }
    return std::nullopt;
}

float HttpCall::Progress() const {
    if (done && !response.Failed()) return 1;
    // 50 of 200 bytes give 0.25, and an unknown length gives 0. A failed call stays at the share
    // it had reached.
    return expected > 0 ? std::min(1.f, static_cast<float>(received) / static_cast<float>(expected)) : 0;
}

Shared<HttpCall> Http::Send(HttpRequest request) { return Engine::Get<HttpClient>().Send(std::move(request)); }
void Http::SetLocalServer(LocalServer server) { Engine::Get<HttpClient>().localServer = std::move(server); }
bool Http::IsUsingNetwork() { return Engine::Get<HttpClient>().IsUsingNetwork(); }

}  // namespace engine
