#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebRequest {
    std::string url;
    std::optional<std::string> body;  // With one it is a POST, without a GET.
    std::vector<std::pair<std::string, std::string>> headers;
    float timeoutSeconds = 60;  // Real time, for the whole exchange.
    std::string method;         // Only for another than those two.
};

struct WebResponse {
    static constexpr int kFirstErrorStatus = 400;

    int status = 0;  // 0 when no whole reply came.
    std::string body;
    std::string error;  // Says what went wrong, for both kinds of error.

    // No connection, a certificate that does not verify, a time-out.
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= kFirstErrorStatus; }
    bool IsOk() const { return !IsNetworkError() && !IsHttpError(); }
};

}  // namespace engine
