#pragma once

#include <exception>
#include <string_view>

#include "engine/core/handle.h"

namespace engine {

// Logs and counts an exception that a callback let out, with the owner's path when it is a node or a component.
void ReportEscaped(const std::exception& error, const Object* owner, std::string_view what);

// The net under every callback that the engine makes: a fault in one is counted, and the frame goes on.
template <class Callback>
void Guarded(const Object* owner, std::string_view what, Callback&& callback) {
    const Handle<const Object> watched(owner);
    try {
        callback();
    } catch (const std::exception& error) {
        ReportEscaped(error, watched.Get(), what);
    }
}

}  // namespace engine
