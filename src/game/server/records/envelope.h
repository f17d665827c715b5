#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "game/server/error_type.h"

// In all records, times are Unix milliseconds and flags are "Y" or "N". Field names are the wire format.
namespace frizo {

struct EmptyRecord {
    JSON_FIELDS()
};

// What every request but the gateway's, the login and the ping carries.
struct Session {
    int64_t userSeq = 0;
    std::optional<std::string> accessToken;
    JSON_FIELDS(userSeq, accessToken)
};

template <class Param>
struct SessionRequest : Session {
    using Parameter = Param;

    Param param;
    JSON_FIELDS(JSON_BASE(Session), param)
};

// The wrapper of every answer. As it is made, it is the answer to a request that failed on the way.
template <class T>
struct FrizoResponse {
    ErrorType code = ErrorType::REACHABILITY;
    std::string message;
    std::vector<std::string> errors;
    std::optional<T> data;
    int64_t ts = 0;
    JSON_FIELDS(code, message, errors, data, ts)

    ErrorType Result() const { return code; }
};

// Whether a success can be acted on. Its record may be missing only when it has no fields or says `kMayBeAbsent`, and
// a record with an `IsComplete` must pass that.
template <class T>
bool IsUsableAnswer(const std::optional<T>& data) {
    if constexpr (requires { data->IsComplete(); }) {
        return data && data->IsComplete();
    } else {
        return data || std::is_empty_v<T> || requires { T::kMayBeAbsent; };
    }
}

}  // namespace frizo
