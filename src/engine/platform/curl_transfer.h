#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <string>

#include "engine/platform/http.h"

namespace engine {

/// The transfers that really cross a socket. None of them blocks.
class CurlPool {
public:
    CurlPool();
    CurlPool(const CurlPool&) = delete;
    ~CurlPool();

    /// Moves every transfer on as far as it goes without waiting.
    void Pump();

private:
    friend class CurlTransfer;

    CURLM* multi;
};

/// One request in a pool. Destroying it abandons the request.
class CurlTransfer {
public:
    CurlTransfer(CurlPool& pool, const HttpRequest& request, const std::string& caFile);
    CurlTransfer(const CurlTransfer&) = delete;
    ~CurlTransfer();

    bool IsFinished() const { return finished; }
    std::int64_t BytesReceived() const { return static_cast<std::int64_t>(response.body.size()); }
    /// 0 while it is unknown.
    std::int64_t BytesExpected() const;
    HttpResponse TakeResponse() { return std::move(response); }

private:
    friend class CurlPool;

    void SetAddress(const HttpRequest& request, const std::string& caFile);
    void SetContents(const HttpRequest& request);
    void Finish(CURLcode result);
    static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer);

    CURLM* multi;
    CURL* easy;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    HttpResponse response;
    bool finished = false;
};

}  // namespace engine
