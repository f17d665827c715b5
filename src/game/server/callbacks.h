#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/server/records/envelope.h"

// The ways in which a server call reports. Any callback may be left out. None is called when the answer restarts the
// app. Answers can arrive after their screen has closed, so pass callbacks through Bind.
namespace frizo {

// On success only.
template <class T>
using OnSuccess = std::function<void(const T&)>;
// In place of the success callback: the server's refusal, or REACHABILITY when no answer came.
using OnFailure = std::function<void(ErrorType)>;
// On every outcome; after a failure with nothing.
template <class T>
using OnData = std::function<void(const std::optional<T>&)>;
template <class T>
using OnDataAndCode = std::function<void(const std::optional<T>&, ErrorType)>;
using OnDone = std::function<void()>;
// The whole wrapper, and what went wrong unless it is a success.
template <class T>
using OnResponse = std::function<void(const FrizoResponse<T>&, const std::optional<std::string>& error)>;

}  // namespace frizo
