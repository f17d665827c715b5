// The commands that read what the phone's analytics, attribution and support services were told, steer how the
// attribution and the advertising identifier answer, move the analytics module's clock, and show its consent popups.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/runtime.h"
#include "game/analytics/consent/user_consent_module.h"
#include "game/analytics/module/analytics_module.h"
#include "game/analytics/module/analytics_time.h"
#include "platform/analytics/advertising_id.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/desktop_analytics.h"
#include "platform/analytics/user_analytics.h"
#include "platform/stand_in/call_record.h"
#include "platform/support/support_desk.h"

namespace frizo::drive {
namespace {

using platform::DesktopAdvertisingId;
using platform::DesktopAttribution;

// The words that the adid command takes, each with the mode it sets. A word is looked up exactly
// as typed, so a new mode needs its word here and in the error text of that command.
const std::map<std::string, DesktopAdvertisingId::Mode> kIdentifierModes = {
    {"tracking", DesktopAdvertisingId::Mode::Tracking},
    {"limited", DesktopAdvertisingId::Mode::Limited},
    {"failing", DesktopAdvertisingId::Mode::Failing},
    {"unable", DesktopAdvertisingId::Mode::Unable},
};

// Each recorded call keeps its arguments as JSON text, so they are parsed here to nest in the
// answer as values instead of one quoted string. Text that is not JSON makes the parse throw,
// which ends the whole command. The calls keep the order in which they were read.
Json CallsOf(std::string_view file) {
    Json calls = Json::array();
    for (const platform::RecordedCall& call : platform::ReadCalls(file)) {
        calls.push_back({{"name", call.call}, {"time", call.time}, {"args", Json::parse(call.args.text)}});
    }
    return calls;
}

// The names of the events that each service received, oldest first.
void Report(Json& answer) {
    // The three lists are set to empty arrays first, so that a service that received nothing still
    // shows as [] and not as a missing key.
    answer["sent"] = Json::array();
    for (const Json& call : CallsOf(platform::DesktopUserAnalytics::kFileName)) {
        if (call["name"] == "logEvent") {
            answer["sent"].push_back(call["args"]["name"]);
            // Overwritten at each event, so the arguments of the newest one remain. With no event
            // the key is absent, as "user" is until properties have been set.
            answer["last"] = call["args"];
        } else if (call["name"] == "setUserProperties") {
            answer["user"] = call["args"];
        }
    }
    answer["attribution"] = Json::array();
    for (const Json& call : CallsOf(DesktopAttribution::kFileName)) {
        if (call["name"] == "trackEvent") {
            answer["attribution"].push_back(call["args"]["token"]);
        }
    }
    answer["custom"] = Json::array();
    for (const platform::DesktopAnalytics::Line& line : platform::DesktopAnalytics::ReadEvents()) {
        answer["custom"].push_back(line.event);
    }
    answer["initialized"] = AnalyticsModule::isInitialized();
    // Without an instance the answer has neither "pending" nor "running", so a reader must not
    // count on these two keys.
    if (const Handle<AnalyticsModule> module = AnalyticsModule::Instance()) {
        answer["pending"] = module->PendingEventCount();
        answer["running"] = module->IsRunning();
    }
}

// Bare, it reports; "clock S" moves the module's clock; "calls FILE" gives every call that a stand-in noted.
void Analytics(Driver& driver, Arguments& arguments, Json& answer) {
    driver.NeedGame();
    if (arguments.IsEmpty()) {
        return Report(answer);
    }
    const std::string order = arguments.Word();
    if (order == "clock") {
        // Seconds become milliseconds and add to the offset already there: "clock 1.5" moves it by
        // 1500, and the same order again brings the move to 3000.
        Use<AnalyticsClockOffset>().milliseconds += std::llround(arguments.Number() * 1000);
    } else if (order == "calls") {
        // The suffix is added here, so the word is the file's name without it.
        answer["calls"] = CallsOf(arguments.Word() + ".jsonl");
    } else {
        throw CommandError("analytics reports, or moves its clock, or gives the calls of a service");
    }
}

// Asks for no running game, unlike the analytics command, so the way of answering can be chosen
// before one starts. The choice stays in the shared attribution object until another order changes
// it.
void Attribution(Driver&, Arguments& arguments, Json&) {
    DesktopAttribution& attribution = DesktopAttribution::Get();
    const std::string order = arguments.Word();
    if (order == "now") {
        attribution.answer = DesktopAttribution::Answer::Now;
    } else if (order == "late") {
        attribution.answer = DesktopAttribution::Answer::Late;
        attribution.lateSeconds = static_cast<float>(arguments.Number());
    } else if (order == "never") {
        attribution.answer = DesktopAttribution::Answer::Never;
    } else if (order == "answer") {
        // Answers at once and leaves the chosen mode and delay as they were set.
        attribution.AnswerNow();
    } else if (order == "network") {
        attribution.record.network = arguments.Text();
    } else {
        throw CommandError("the attribution answers now, late S, never, or at once with answer; network NAME");
    }
}

void AdvertisingIdentifier(Driver&, Arguments& arguments, Json&) {
    const std::string mode = arguments.Word();
    // Checked first so that an unknown word gives a command error that lists the modes; at() alone
    // would throw std::out_of_range.
    if (!kIdentifierModes.contains(mode)) {
        throw CommandError("the advertising identifier is tracking, limited, failing or unable");
    }
    DesktopAdvertisingId::Get().mode = kIdentifierModes.at(mode);
}

// Leaves the app and comes back: "app pause", "app resume", or "app background S" for both with S seconds between.
void App(Driver& driver, Arguments& arguments, Json&) {
    driver.NeedGame();
    Runtime& runtime = driver.GetRuntime();
    const std::string order = arguments.Word();
    // "background" runs through this block and the next two, while "pause" and "resume" take one
    // half each. Coming back mirrors leaving: focus is lost before the pause and regained after
    // the resume.
    if (order == "pause" || order == "background") {
        runtime.Notify(AppEvent::FocusLost);
        runtime.Notify(AppEvent::Paused);
    }
    if (order == "background") {
        const int64_t milliseconds = std::llround(arguments.Number() * 1000);
        // The clock moves between the pause and the resume, so that whatever reads it on resuming
        // sees the time away. Nothing waits: "app background 400" adds 400000 milliseconds at
        // once.
        Use<AnalyticsClockOffset>().milliseconds += milliseconds;
    }
    if (order == "resume" || order == "background") {
        runtime.Notify(AppEvent::Resumed);
        runtime.Notify(AppEvent::FocusGained);
    }
    if (order == "quit") {
        runtime.Notify(AppEvent::Quitting);
    }
    runtime.Step();
}

// Bare, it reports the answers; "consent legal" and "consent ads" open a popup.
void Consent(Driver& driver, Arguments& arguments, Json& answer) {
    driver.NeedGame();
    if (!arguments.IsEmpty()) {
        const std::string which = arguments.Word();
        if (which == "legal") {
            UserConsentModule::legalTerms().ShowPopupAsync(nullptr);
        } else if (which == "ads") {
            UserConsentModule::personalizedAds().ShowPopupAsync(nullptr);
        } else {
            throw CommandError("the consent popups are legal and ads");
        }
        // Half a second of game time passes after the popup is asked for, but no choice is
        // awaited, so the answers below are those held at that moment.
        driver.GetRuntime().StepFor(0.5f);
    }
    answer["legalTerms"] = UserConsentModule::legalTerms().consent();
    answer["personalizedAds"] = UserConsentModule::personalizedAds().consent();
}

// Ties each command word to its handler. All handlers share one signature, and those that need no
// driver or answer leave that parameter unnamed.
const Driver::Commands kCommands = {
    {"analytics", Analytics}, {"attribution", Attribution}, {"adid", AdvertisingIdentifier}, {"app", App},
    {"consent", Consent},
};

}  // namespace
}  // namespace frizo::drive
