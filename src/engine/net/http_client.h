#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/net/web_request.h"

namespace engine {

// Runs HTTP exchanges side by side without blocking, and keeps their connections for the next ones. TLS peers are
// always verified. Destroying it abandons all that is under way.
class HttpClient {
  public:
    using Callback = std::function<void(WebResponse)>;

    HttpClient();
    ~HttpClient();

    // With a `caFile`, only the certificates in it are trusted.
    void Start(const WebRequest& request, const std::filesystem::path& caFile, Callback done);
    // Moves the exchanges on, and calls back for those that have ended.
    void Poll();
    // Blocks until none is left.
    void Finish();

  private:
    struct Exchange;

    std::unique_ptr<void, void (*)(void*)> multi;
    std::map<void*, std::unique_ptr<Exchange>> exchanges;
};

}  // namespace engine
