/*
 * Answers requests for an advertising identifier according to a selectable mode. Request notes the
 * call and queues the callback; Run, in the Input phase, builds one answer and gives it to every
 * waiting callback. Both read the mode, so a change between them alters the answer but not the
 * result Request has already returned.
 */
#include "engine/crypto/crypto.h"
#include "engine/data/ordered_map.h"
#include "platform/analytics/advertising_id.h"
#include "platform/stand_in/call_record.h"

namespace platform {
namespace {

constexpr const char* kIdFileName = "advertising_id";
// Indexed by the value of Mode, so the order must match the enum.
constexpr const char* kModeNames[] = {"tracking", "limited", "failing", "unable"};
constexpr const char* kZeroIdentifier = "00000000-0000-0000-0000-000000000000";

// Grouped 8-4-4-4-12, as phones write it.
std::string NewIdentifier() {
    // Sixteen bytes make 32 hex digits; the groups start at 0, 8, 12, 16 and 20, the last taking
    // the remaining 12.
    const std::string hex = engine::crypto::ToHex(engine::crypto::RandomBytes(16));
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace

std::unique_ptr<AdvertisingId> AdvertisingId::MakeDefault() {
    return std::make_unique<DesktopAdvertisingId>();
}

DesktopAdvertisingId& DesktopAdvertisingId::Get() {
    return static_cast<DesktopAdvertisingId&>(engine::Use<AdvertisingId>());
}

DesktopAdvertisingId::DesktopAdvertisingId() : identifier(kIdFileName, NewIdentifier) {}

bool DesktopAdvertisingId::Request(OnAnswer callback) {
    const engine::OrderedMap<std::string, std::string> args = {{"mode", kModeNames[static_cast<int>(mode)]}};
    RecordCall(kFileName, "request", engine::ToRawJson(args));
    if (mode == Mode::Unable) {
        // The callback is dropped here and never hears an answer; the caller has only the return
        // value.
        return false;
    }
    waiting.push_back(std::move(callback));
    return true;
}

void DesktopAdvertisingId::Run(engine::Phase phase) {
    if (phase != engine::Phase::Input || waiting.empty()) {
        return;
    }
    Answer answer;
    if (mode == Mode::Failing) {
        answer.error = "The advertising identifier service is not available";
    } else {
        answer.trackingEnabled = mode == Mode::Tracking;
        answer.identifier = answer.trackingEnabled ? Identifier() : kZeroIdentifier;
    }
    // The queue is emptied before the first callback runs, so one that calls Request again joins a
    // fresh queue for a later Input phase instead of changing the vector being walked.
    for (const OnAnswer& callback : std::exchange(waiting, {})) {
        callback(answer);
    }
}

std::string DesktopAdvertisingId::Identifier() {
    return identifier.Get();
}

}  // namespace platform
