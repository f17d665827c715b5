/*
 * Notes the calls made to the attribution service and sends a prepared record to the listener.
 * Start stores the listener and the time; Run then calls AnswerNow once the chosen answer mode
 * says it is due.
 */
#include "engine/core/time.h"
#include "platform/analytics/attribution.h"
#include "platform/stand_in/call_record.h"

namespace platform {

std::unique_ptr<Attribution> Attribution::MakeDefault() {
    return std::make_unique<DesktopAttribution>();
}

DesktopAttribution& DesktopAttribution::Get() {
    return static_cast<DesktopAttribution&>(engine::Use<Attribution>());
}

void DesktopAttribution::AnswerNow() {
    if (!listener) {
        return;
    }
    // Also set when AnswerNow is called directly, which keeps Run from sending the record a second
    // time.
    answered = true;
    RecordCall(kFileName, "attributionChanged", engine::ToRawJson(record));
    listener(record);
}

// The app's token is not noted.
void DesktopAttribution::Start(const Config& config, OnAttributionChanged onAttributionChanged) {
    RecordCall(kFileName, "start", engine::ToRawJson(config));
    listener = std::move(onAttributionChanged);
    startedAt = engine::Time::Now();
}

void DesktopAttribution::TrackEvent(const Event& event) {
    RecordCall(kFileName, "trackEvent", engine::ToRawJson(event));
}

void DesktopAttribution::Run(engine::Phase phase) {
    if (phase != engine::Phase::Input || !startedAt || answered || answer == Answer::Never) {
        return;
    }
    // Never has been ruled out above, so the time test serves Late: with a start at 10 and
    // lateSeconds of 5, the first Input phase at 15 or after answers.
    const bool due = answer == Answer::Now || engine::Time::Now() - *startedAt >= lateSeconds;
    if (due) {
        AnswerNow();
    }
}

}  // namespace platform
