/*
 * Answers GET and POST on any path from the back end, and can delay, replace, spoil or cut the
 * reply on request. httplib calls `Serve` on its own threads; `Admit` notes the request and copies
 * out the mischief that applies, and the reply is then made from that copy. The mutex guards
 * `requests` and `mischief`, which the owner's thread also reaches through `TakeRequests` and
 * `SetMischief`.
 */
#include "server/https_server.h"

#include <httplib.h>

#include <chrono>

#include "engine/core/calendar.h"

namespace game::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kRequestsKept = 1000;
constexpr std::size_t kLargestRequest = 1 << 20;

// Flips bits in every other byte from the middle on: of 6 bytes, those at 3 and 5. The first half
// stays readable, and an empty body stays empty.
void Spoil(std::string& body) {
    for (std::size_t index = body.size() / 2; index < body.size(); index += 2) body[index] ^= 0x55;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

/// Promises more than the whole body, so that an empty one is cut short too.
void SendHalf(const std::string& body, const std::string& type, httplib::Response& response) {
    response.set_content_provider(body.size() + 1, type, [body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        // Returning false makes httplib drop the connection before the promised length is reached.
        return false;
    });
}

void SendInHalves(const std::string& body, const std::string& type, double pauseSeconds, httplib::Response& response) {
    // Captures copies, because httplib calls this after `Serve` has returned. Of 5 bytes, 2 go
    // before the pause and 3 after it.
    response.set_content_provider(body.size(), type, [=](std::size_t, std::size_t, httplib::DataSink& sink) {
        const std::size_t half = body.size() / 2;
        sink.write(body.data(), half);
        Sleep(pauseSeconds);
        return sink.write(body.data() + half, body.size() - half);
    });
}

/// Lets a restarted server have its port at once, and keeps a second one from sharing it.
void ReuseAddress(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpsServer::HttpsServer(const CertificateFiles& certificate, int wantedPort, Mischief mischief)
    : mischief(std::move(mischief)),
      server(std::make_unique<httplib::SSLServer>(certificate.certificate.c_str(), certificate.key.c_str())),
      port(wantedPort) {
    if (!server->is_valid()) throw Error("cannot use the certificate " + certificate.certificate);
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    server->Get(".*", serve).Post(".*", serve);
    // One request for each connection, so every request connects afresh.
    server->set_payload_max_length(kLargestRequest).set_keep_alive_max_count(1).set_socket_options(ReuseAddress);

    if (port == 0) port = server->bind_to_any_port(kLoopback);
    // `bind_to_any_port` has already bound, and gives a negative number on failure, so only a port
    // that was asked for is bound here.
    if (port < 0 || (wantedPort != 0 && !server->bind_to_port(kLoopback, port))) {
        throw Error(Format("cannot listen on {0}:{1}", kLoopback, wantedPort));
    }
    // Started after binding, so that a port in use throws from the constructor, before there is a
    // thread to join.
    listener = std::thread([this] { server->listen_after_bind(); });
    // Until it runs, it would not hear `stop`.
    while (!server->is_running()) std::this_thread::yield();
}

// The thread uses the members, so it must have finished before they are destroyed.
HttpsServer::~HttpsServer() {
    server->stop();
    listener.join();
}

void HttpsServer::SetMischief(Mischief value) {
    const std::lock_guard lock(mutex);
    mischief = std::move(value);
}

Json HttpsServer::TakeRequests() {
    const std::lock_guard lock(mutex);
    const std::deque<Json> taken = std::exchange(requests, {});
    return Json::Array({taken.begin(), taken.end()});
}

Mischief HttpsServer::Admit(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    // Drops the oldest, so a server whose requests are never taken holds at most 1000.
    if (requests.size() == kRequestsKept) requests.pop_front();
    requests.push_back(Json::Object({{"method", request.method},
                                     {"path", request.path},
                                     {"contentType", request.get_header_value("Content-Type")},
                                     {"body", request.body}}));
    // An unset `times` is not equal to 0 and so means no limit. With 2, the first two requests
    // that match are affected; others do not use up the count.
    if (!HasText(request.path, mischief.only) || mischief.times == 0) return {};
    if (mischief.times) --*mischief.times;
    return mischief;
}

void HttpsServer::Serve(const httplib::Request& request, httplib::Response& response) {
    const Mischief planned = Admit(request);
    // Sleeps without the lock, so that a delayed reply does not hold up other requests.
    Sleep(planned.delaySeconds);

    // Asked even when its reply will be replaced, so the back end still handles the request.
    const HttpResponse answer = backEnd.Answer({.url = request.path, .method = request.method, .body = request.body});
    const std::string type = answer.Header("Content-Type").value_or("text/plain");
    // A planned status without a planned body sends an empty one, not the back end's text.
    std::string body = planned.body.value_or(planned.status ? "" : answer.body);
    if (planned.corrupt) Spoil(body);

    response.status = planned.status.value_or(answer.status);
    response.set_header("Date", FormatHttpDate(Calendar::UnixSeconds()));
    // Cutting wins over stalling when both are set.
    if (planned.cut) {
        SendHalf(body, type, response);
    } else if (planned.stallSeconds > 0 && !body.empty()) {
        SendInHalves(body, type, planned.stallSeconds, response);
    } else {
        response.set_content(body, type);
    }
}

}  // namespace game::server
