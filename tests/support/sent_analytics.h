#pragma once

#include <nlohmann/json.hpp>
#include <ranges>
#include <string>
#include <vector>

#include "platform/analytics/user_analytics.h"
#include "platform/stand_in/call_record.h"

namespace frizo {

// An event as the stand-in analytics service received it.
struct Sent {
    std::string name;
    int64_t time;
    nlohmann::json properties;
    nlohmann::json user;  // The user's properties that were set just before it.
};

// What the analytics service received, oldest first.
inline std::vector<Sent> SentEvents() {
    std::vector<Sent> sent;
    nlohmann::json user;
    for (const platform::RecordedCall& call : platform::ReadCalls(platform::DesktopUserAnalytics::kFileName)) {
        const nlohmann::json args = nlohmann::json::parse(call.args.text);
        if (call.call == "setUserProperties") {
            user = args;
        } else if (call.call == "logEvent") {
            sent.push_back({args["name"], call.time, args["properties"], user});
        }
    }
    return sent;
}

inline std::vector<std::string> SentNames() {
    std::vector<std::string> names;
    for (const Sent& event : SentEvents()) {
        names.push_back(event.name);
    }
    return names;
}

// The last event of that name.
inline Sent Last(const std::string& name) {
    const std::vector<Sent> sent = SentEvents();
    const auto found = std::ranges::find(sent | std::views::reverse, name, &Sent::name);
    if (found == (sent | std::views::reverse).end()) {
        ADD_FAILURE() << "no " << name;
        return {};
    }
    return *found;
}

}  // namespace frizo
