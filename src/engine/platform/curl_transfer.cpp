/*
 * Runs HTTP requests through libcurl's multi interface. A transfer configures its easy handle and
 * adds it to the pool's multi handle; Pump then moves the transfers on, while callbacks collect
 * headers and body in the response. When libcurl reports an end, Pump finds the transfer through
 * the handle's private pointer and calls Finish, which stores the status or an error. A pool must
 * outlive its transfers, because their destructors still use its multi handle.
 */
#include "engine/platform/curl_transfer.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 8;

// The colon is part of the search, so a loopback address without a port does not match.
bool IsLoopback(const std::string& url) { return HasText(url, "://127.0.0.1:") || HasText(url, "://localhost:"); }

}  // namespace

CurlPool::CurlPool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

CurlPool::~CurlPool() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlPool::Pump() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        CurlTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish leaves the handle in the pool: removing it here would invalidate the message
        // being read.
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
}

CurlTransfer::CurlTransfer(CurlPool& pool, const HttpRequest& request, const std::string& caFile)
    : multi(pool.multi), easy(curl_easy_init()) {
    if (!easy) throw Error("cannot start an HTTP request");
    SetAddress(request, caFile);
    SetContents(request);
    // The limit covers the whole transfer, 2 seconds being 2000 here. To libcurl, 0 means no
    // limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not hold the frame until a name lookup has ended.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // libcurl holds on to this address and to that of `errorText`, so a transfer must stay where
    // it was constructed.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ReceiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_multi_add_handle(multi, easy);
}

CurlTransfer::~CurlTransfer() {
    // The handle leaves the pool before it is cleaned up. The header list goes last, since libcurl
    // does not copy it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
}

void CurlTransfer::SetAddress(const HttpRequest& request, const std::string& caFile) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Only a request that starts with "http:" may be redirected to http; any other must stay on
    // https.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // On a kept connection that dies, libcurl would send the request a second time by itself.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (!caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
}

void CurlTransfer::SetContents(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (request.method == "GET") return;
    // This changes only the method's name: a PUT is sent like a POST, with a body even if that is
    // empty.
    if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The size must come first, because the next call copies that many bytes. Without it, the copy
    // would end at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
}

std::int64_t CurlTransfer::BytesExpected() const {
    curl_off_t length = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl reports -1 for an unknown length, which becomes 0.
    return std::max<std::int64_t>(length, 0);
}

void CurlTransfer::Finish(CURLcode result) {
    finished = true;
    if (result != CURLE_OK) {
        // Replaces the whole response, so a body that arrived in part is dropped. The code's
        // general description serves when libcurl left no details.
        response = {.error = errorText[0] ? errorText : curl_easy_strerror(result)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
}

std::size_t CurlTransfer::ReceiveBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
    static_cast<CurlTransfer*>(transfer)->response.body.append(bytes, count);
    // Any other number would make libcurl abort the transfer.
    return count;
}

std::size_t CurlTransfer::ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
    HttpHeaders& received = static_cast<CurlTransfer*>(transfer)->response.headers;
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        received.clear();  // What came before belonged to a redirect.
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        // Splits at the first colon, so a value may contain more of them. A line without one, such
        // as the blank line after the headers, is skipped.
        received.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return count;
}

}  // namespace engine
