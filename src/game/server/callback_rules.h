/*
 * Wraps a caller's callback in a function that takes the whole response and passes on only what
 * that callback wants. SuccessOnly, DataOrNull and SuccessOnlyNoData build on SuccessMaybeData,
 * which chooses between callback and failure handler; the others run on every outcome. The
 * wrappers hold copies, so they can run long after the call that made them.
 */
#pragma once

#include "game/server/callbacks.h"

// How each kind of call turns the wrapper into what its callers see. Every rule decides by the result code alone.
namespace frizo {

// Calling an empty std::function throws, so this test is what makes each callback optional.
template <class Callback, class... Args>
void CallIfSet(const Callback& callback, const Args&... args) {
    if (callback) {
        callback(args...);
    }
}

template <class T>
OnResponse<T> AlwaysDataAndCode(OnDataAndCode<T> callback) {
    return [=](const FrizoResponse<T>& response, const auto&) { CallIfSet(callback, response.data, response.code); };
}

template <class T>
OnResponse<T> AlwaysData(OnData<T> callback) {
    return [=](const FrizoResponse<T>& response, const auto&) { CallIfSet(callback, response.data); };
}

template <class T>
OnResponse<T> SuccessMaybeData(OnData<T> callback, OnFailure onFailure) {
    return [=](const FrizoResponse<T>& response, const auto&) {
        if (response.code == ErrorType::SUCCESS) {
            CallIfSet(callback, response.data);
        } else {
            CallIfSet(onFailure, response.code);
        }
    };
}

template <class T>
OnResponse<T> SuccessOnly(OnSuccess<T> callback, OnFailure onFailure) {
    // A success without data still reaches the callback, as a default-constructed T.
    return SuccessMaybeData<T>([=](const std::optional<T>& data) { CallIfSet(callback, data.value_or(T())); },
                               onFailure);
}

template <class T>
OnResponse<T> DataOrNull(OnData<T> callback) {
    // The callback runs on both outcomes, so nothing can mean a failure or a success without data.
    return SuccessMaybeData(callback, [=](ErrorType) { CallIfSet(callback, std::nullopt); });
}

inline OnResponse<EmptyRecord> SuccessOnlyNoData(OnDone callback, OnFailure onFailure) {
    return SuccessMaybeData<EmptyRecord>([=](const auto&) { CallIfSet(callback); }, onFailure);
}

inline OnResponse<EmptyRecord> AlwaysNoData(OnDone callback) {
    return [=](const auto&, const auto&) { CallIfSet(callback); };
}

inline OnResponse<EmptyRecord> SuccessFlag(std::function<void(bool)> callback) {
    return [=](const auto& response, const auto&) { CallIfSet(callback, response.code == ErrorType::SUCCESS); };
}

}  // namespace frizo
