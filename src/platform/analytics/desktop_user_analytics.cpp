/*
 * Turns each analytics call into one record: the call's name and its arguments as a JSON object,
 * handed to RecordCall under the file name of its service. Both services go through the Note
 * helpers, so a record's shape is settled in one place. Nothing is remembered between calls, so no
 * order among them is needed here. The two MakeDefault functions hand out these recording
 * services.
 */
#include "engine/data/json.h"
#include "platform/analytics/user_analytics.h"
#include "platform/stand_in/call_record.h"

namespace platform {
namespace {

template <class Value>
using Args = engine::OrderedMap<std::string, Value>;

// An event mixes a text with a map of properties, which the single value type of Args cannot hold.
struct EventNote {
    std::string name;
    UserAnalytics::Values properties;
    JSON_FIELDS(name, properties)
};

struct RevenueNote {
    std::string itemId;
    int quantity = 0;
    double priceUsd = 0;
    JSON_FIELDS(itemId, quantity, priceUsd)
};

// A call without arguments still gets an empty object, so its record has the same shape as the
// others.
void Note(std::string_view file, std::string_view call, engine::RawJson args = {"{}"}) {
    RecordCall(file, call, std::move(args));
}

// Files the call under user analytics. DesktopAppEvents therefore has to name its own file in each
// call, or its records would land here.
void Note(std::string_view call, engine::RawJson args = {"{}"}) {
    Note(DesktopUserAnalytics::kFileName, call, std::move(args));
}

}  // namespace

std::unique_ptr<UserAnalytics> UserAnalytics::MakeDefault() {
    return std::make_unique<DesktopUserAnalytics>();
}

// The key is the app's secret; only whether it was given is noted.
void DesktopUserAnalytics::Initialize(std::string_view apiKey) {
    Note("initialize", engine::ToRawJson(Args<bool>{{"hasApiKey", !apiKey.empty()}}));
}

void DesktopUserAnalytics::SetLogging(bool enabled) {
    Note("setLogging", engine::ToRawJson(Args<bool>{{"enabled", enabled}}));
}

void DesktopUserAnalytics::SetUserId(std::string_view userId) {
    Note("setUserId", engine::ToRawJson(Args<std::string>{{"userId", std::string(userId)}}));
}

// The options are a map already, so they are written as they come, with no outer key.
void DesktopUserAnalytics::SetTrackingOptions(const engine::OrderedMap<std::string, bool>& options) {
    Note("setTrackingOptions", engine::ToRawJson(options));
}

void DesktopUserAnalytics::ClearUserProperties() {
    Note("clearUserProperties");
}

void DesktopUserAnalytics::SetUserProperties(const Values& properties) {
    Note("setUserProperties", engine::ToRawJson(properties));
}

void DesktopUserAnalytics::LogEvent(std::string_view name, const Values& properties) {
    Note("logEvent", engine::ToRawJson(EventNote{std::string(name), properties}));
}

void DesktopUserAnalytics::UploadEvents() {
    Note("uploadEvents");
}

void DesktopUserAnalytics::LogRevenue(std::string_view itemId, int quantity, double priceUsd) {
    Note("logRevenue", engine::ToRawJson(RevenueNote{std::string(itemId), quantity, priceUsd}));
}

std::unique_ptr<AppEvents> AppEvents::MakeDefault() {
    return std::make_unique<DesktopAppEvents>();
}

void DesktopAppEvents::SetAutoLogAppEventsEnabled(bool enabled) {
    Note(kFileName, "setAutoLogAppEventsEnabled", engine::ToRawJson(Args<bool>{{"enabled", enabled}}));
}

void DesktopAppEvents::Initialize(std::string_view appId) {
    // As with the analytics key, the id itself stays out of the record: an empty appId gives
    // false, any other gives true.
    Note(kFileName, "initialize", engine::ToRawJson(Args<bool>{{"hasAppId", !appId.empty()}}));
}

void DesktopAppEvents::SetAdvertiserIdCollectionEnabled(bool enabled) {
    Note(kFileName, "setAdvertiserIdCollectionEnabled", engine::ToRawJson(Args<bool>{{"enabled", enabled}}));
}

}  // namespace platform
