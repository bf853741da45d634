/*
 * Makes a key and a certificate signed with it, and writes both as PEM files for the HTTPS server
 * to load. `EnsureCertificate` returns early when both files exist, so a client that was given the
 * certificate can go on using it after a restart. Failures of the steps that are checked become
 * exceptions through `Require`.
 */
#include "server/certificate.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>

#include "engine/core/error.h"

namespace game::server {
namespace {

constexpr long kDay = 24 * 60 * 60;
constexpr long kLifetime = 365 * kDay;

// The deleter is a function pointer because each OpenSSL type has its own function to free it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const std::string& what) {
    if (!succeeded) throw engine::Error("cannot " + what);
}

Owned<X509> SelfSigned(EVP_PKEY& key) {
    Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Begins a day ago, so that a client whose clock is somewhat behind accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetime);
    X509_set_pubkey(certificate, &key);

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("tuvrin-server"), -1,
                               -1, 0);
    // Issuer and subject are the same, as self-signing demands.
    X509_set_issuer_name(certificate, name);

    // Clients match the host against these names rather than the CN.
    const Owned<X509_EXTENSION> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"), X509_EXTENSION_free);
    // Signing comes last, because the signature covers every field set above.
    Require(hosts && X509_add_ext(certificate, hosts.get(), -1) && X509_sign(certificate, &key, EVP_sha256()),
            "sign a certificate");
    return owned;
}

/// A new file that only its owner can read.
Owned<BIO> CreatePrivately(const std::string& path) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    Require(descriptor >= 0, "write " + path);
    // BIO_CLOSE hands over the descriptor, which closes with the BIO.
    return {BIO_new_fd(descriptor, BIO_CLOSE), BIO_free_all};
}

}  // namespace

CertificateFiles EnsureCertificate(const std::string& folder) {
    // Absolute, so the paths returned survive a change of working directory.
    const std::filesystem::path home = std::filesystem::absolute(folder);
    const CertificateFiles files{home / "certificate.pem", home / "key.pem"};
    // If either is gone, both are made anew, since a key and a certificate only work as a pair.
    if (std::filesystem::exists(files.certificate) && std::filesystem::exists(files.key)) return files;

    std::filesystem::create_directories(home);
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    Require(key != nullptr, "make a key");
    Require(
        PEM_write_bio_PrivateKey(CreatePrivately(files.key).get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr),
        "write " + files.key);
    Require(PEM_write_bio_X509(CreatePrivately(files.certificate).get(), SelfSigned(*key).get()),
            "write " + files.certificate);
    return files;
}

}  // namespace game::server
