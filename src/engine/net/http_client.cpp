/*
 * Runs HTTP transfers on libcurl's multi interface. Start sets up an Exchange, files it under its
 * easy handle and adds that handle to the multi handle. Poll moves the transfers on, takes out
 * those that have ended and calls back with their responses; Finish repeats this until the map is
 * empty. Callbacks run inside these two calls, so somebody has to keep polling.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

constexpr int kLongestSleepMs = 100;

// curl may deliver a body in several pieces, so they are appended. The unnamed size is always 1,
// which makes `count` the number of bytes; returning any other number would abort the transfer.
size_t Append(char* bytes, size_t, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

struct HttpClient::Exchange {
    // Declared before `easy` and so destroyed after it, because curl does not copy the list.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::string received;
    Callback done;

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    // Moves the body out, so it is for one call per exchange. A failed transfer gives curl's error
    // text; a reply that IsOk rejects keeps its status and body, and gets an error such as "HTTP
    // 404".
    WebResponse Response(CURLcode result) {
        if (result != CURLE_OK) {
            return {.error = curl_easy_strerror(result)};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        WebResponse response{.status = static_cast<int>(status), .body = std::move(received)};
        if (!response.IsOk()) {
            response.error = fmt::format("HTTP {}", status);
        }
        return response;
    }
};

HttpClient::HttpClient() : multi(nullptr, [](void* handle) { curl_multi_cleanup(handle); }) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi.reset(curl_multi_init());
}

HttpClient::~HttpClient() {
    for (const auto& [easy, exchange] : exchanges) {
        // Handles have to leave the multi handle before the map's destruction cleans them up. The
        // callbacks are not called.
        curl_multi_remove_handle(multi.get(), easy);
    }
}

void HttpClient::Start(const WebRequest& request, const std::filesystem::path& caFile, Callback done) {
    auto exchange = std::make_unique<Exchange>();
    exchange->done = std::move(done);
    exchange->Set(CURLOPT_URL, request.url.c_str());
    exchange->Set(CURLOPT_PROTOCOLS_STR, "http,https");
    exchange->Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    exchange->Set(CURLOPT_NOSIGNAL, 1L);
    // 2.5 seconds become 2500. The option takes a long, which is what lround returns; curl reads 0
    // as no limit.
    exchange->Set(CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
    exchange->Set(CURLOPT_WRITEFUNCTION, &Append);
    // This address stays valid when the pointer moves into the map, as the Exchange itself stays
    // in place on the heap.
    exchange->Set(CURLOPT_WRITEDATA, &exchange->received);
    if (!caFile.empty()) {
        exchange->Set(CURLOPT_CAINFO, caFile.c_str());
        // Turns off the default certificate directory, which would otherwise count beside the
        // file.
        exchange->Set(CURLOPT_CAPATH, nullptr);
    }
    if (request.body) {
        // Has to precede the copy, which takes this many bytes; otherwise curl would stop at the
        // first zero byte.
        exchange->Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        exchange->Set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
    if (!request.method.empty()) {
        // Replaces just the method's name, so a request with a body can be sent as PUT, for
        // example.
        exchange->Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers) {
        exchange->AddHeader(name + ": " + value);
    }
    exchange->Set(CURLOPT_HTTPHEADER, exchange->headers.get());

    // Taken before the move below empties `exchange`.
    CURL* const easy = exchange->easy.get();
    exchanges.emplace(easy, std::move(exchange));
    curl_multi_add_handle(multi.get(), easy);
}

void HttpClient::Poll() {
    if (exchanges.empty()) {
        return;
    }
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* const message = curl_multi_info_read(multi.get(), &count)) {
        // Copied out now, because removing the handle invalidates the message.
        const CURLcode result = message->data.result;
        // Out of the map before the callback, which may call Start and add to it. The node keeps
        // the exchange alive until the callback returns.
        const auto ended = exchanges.extract(message->easy_handle);
        curl_multi_remove_handle(multi.get(), ended.key());
        ended.mapped()->done(ended.mapped()->Response(result));
    }
}

void HttpClient::Finish() {
    for (Poll(); !exchanges.empty(); Poll()) {
        // Sleeps until there is activity or the limit has passed, rather than spinning. Exchanges
        // that callbacks start meanwhile are waited for too.
        curl_multi_poll(multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
    }
}

}  // namespace engine
