/*
 * Bundles the callbacks for one packet, with separate sets for success and error. Complete hands
 * out the answer, and IsErrorDel tells whether the sender listens for errors at all.
 */
#pragma once

#include "game/server/callback_rules.h"
#include "game/server/legacy/www_records.h"

namespace frizo {

// What the sender of a packet wants to hear. Any of it may be left out.
template <class T>
struct FrizoDelegateSet {
    using DataAction = std::function<void(const T&)>;
    using ErrorAction = std::function<void(const FrizoBaseProtocolClient&)>;

    OnDone CompleteDel;
    DataAction ComplateDataDel;
    std::vector<DataAction> ComplateAddDataDel;
    OnDone ErrorDel;
    std::function<void(const std::string&)> ErrorstringDel;
    std::vector<ErrorAction> ErrorclassDel;

    static FrizoDelegateSet None() { return {}; }
    static FrizoDelegateSet OnlyDataDel(DataAction action) { return {.ComplateDataDel = action}; }
    // These two keep errors out of the log.
    static FrizoDelegateSet DefaultErrorParsing() { return ErrorNDataDel({}); }
    static FrizoDelegateSet ErrorNDataDel(DataAction action) {
        // The handler does nothing, but its presence makes IsErrorDel true.
        return {.ComplateDataDel = action, .ErrorclassDel = {[](const auto&) {}}};
    }

    void SetCompleteDel(OnDone action) { CompleteDel = std::move(action); }
    void SetErrorDel(OnDone action) { ErrorDel = std::move(action); }
    void SetErrorStringDel(std::function<void(const std::string&)> action) { ErrorstringDel = std::move(action); }
    // Replaces every handler in the list, including the empty one from ErrorNDataDel, while
    // AddErrorClassDel keeps them.
    void SetErrorClassDel(ErrorAction action) { ErrorclassDel = {std::move(action)}; }
    void AddCompleteDataDel(DataAction action) { ComplateAddDataDel.push_back(std::move(action)); }
    void AddErrorClassDel(ErrorAction action) { ErrorclassDel.push_back(std::move(action)); }

    bool IsErrorDel() const { return ErrorDel || ErrorstringDel || !ErrorclassDel.empty(); }

    // The data actions run first, in the order they were added, and CompleteDel last, so it can
    // rely on their work. Added actions are called untested and must not be empty.
    void Complete(const T& answer) const {
        CallIfSet(ComplateDataDel, answer);
        for (const DataAction& action : ComplateAddDataDel) {
            action(answer);
        }
        CallIfSet(CompleteDel);
    }

    // Serves only the list; ErrorDel and ErrorstringDel are left to the caller.
    void ReportErrorClass(const FrizoBaseProtocolClient& error) const {
        for (const ErrorAction& action : ErrorclassDel) {
            action(error);
        }
    }
};

}  // namespace frizo
