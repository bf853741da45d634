#pragma once

#include <string>

namespace game::server {

/// The two files of the server's certificate.
struct CertificateFiles {
    std::string certificate;  ///< Self-signed, so it is also the client's "caFile".
    std::string key;
};

/// The certificate for 127.0.0.1 and localhost in that folder, made now if there is none. Throws if it cannot be.
CertificateFiles EnsureCertificate(const std::string& folder);

}  // namespace game::server
