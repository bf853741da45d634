#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "desktop/server/back_end.h"
#include "server/certificate.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace game::server {

/// How the server misbehaves on purpose. The default is not at all.
struct Mischief {
    double delaySeconds = 0;
    double stallSeconds = 0;          ///< A pause half-way through the body.
    std::optional<int> status;        ///< In place of the back end's.
    std::optional<std::string> body;  ///< Likewise.
    bool cut = false;                 ///< Hangs up half-way through the body.
    bool corrupt = false;             ///< Spoils the body and keeps its length.
    std::string only;                 ///< Only for paths that hold this text.
    std::optional<int> times;         ///< Only for so many requests.
};

/// The back end behind real HTTPS, on loopback only. It serves from threads of its own until it is destroyed.
class HttpsServer {
public:
    /// Port 0 takes any free one. Throws if it cannot listen.
    HttpsServer(const CertificateFiles& certificate, int port, Mischief mischief);
    ~HttpsServer();

    int Port() const { return port; }
    void SetMischief(Mischief value);
    /// The latest requests since the last call, as objects with "method", "path", "contentType" and "body".
    Json TakeRequests();

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    /// Notes the request, and gives what is to be done to its reply.
    Mischief Admit(const httplib::Request& request);

    BackEnd backEnd;
    std::mutex mutex;
    Mischief mischief;
    std::deque<Json> requests;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread listener;
    int port;
};

}  // namespace game::server
