/*
 * Gets the advertising identifier from the settings or, failing that, from the device, and decides
 * whether tracking is allowed. GetAsync checks the kept value first and leaves the rest to the
 * subclass's GetInternal, whose answer it stores before passing it on.
 */
#include "game/analytics/consent/advertising_identifier.h"

#include "engine/storage/settings.h"
#include "engine/text/strings.h"
#include "game/analytics/consent/consent_debug.h"
#include "platform/analytics/advertising_id.h"

namespace frizo {

bool AAdvertisingIdentifier::IsValid(const std::string& identifier) {
    return !engine::Trim(identifier).empty() && identifier != kInvalidIdentifier;
}

void AAdvertisingIdentifier::GetAsync(OnIdentifier callback) {
    const std::string cached = engine::Settings::GetString(kCacheKey);
    if (IsValid(cached)) {
        return callback(cached);
    }
    GetInternal([callback = std::move(callback)](const std::string& identifier) {
        engine::Settings::SetString(kCacheKey, identifier);
        callback(identifier);
    });
}

void GAID::GetInternal(OnIdentifier callback) {
    // The callback is captured as a copy, because it is still needed below when Request returns
    // false. Errors, limited tracking and unusable answers all end in kInvalidIdentifier, so the
    // caller need not tell them apart.
    const bool asked =
        engine::Use<platform::AdvertisingId>().Request([callback](const platform::AdvertisingId::Answer& answer) {
            if (!answer.error.empty()) {
                ConsentDebug::LogError("Error while getting Advertising Identifier:\n{}", answer.error);
                return callback(kInvalidIdentifier);
            }
            const bool usable = answer.trackingEnabled && IsValid(answer.identifier);
            callback(usable ? answer.identifier : kInvalidIdentifier);
        });
    if (!asked) {
        callback(kInvalidIdentifier);
    }
}

std::pair<int, int> IDFA::SystemVersion() const {
    const std::vector<std::string> parts = engine::Split(facts.systemVersion, '.');
    // A missing part counts as 0, so "15" gives 15 and 0.
    const auto number = [&parts](size_t index) { return index < parts.size() ? std::atoi(parts[index].c_str()) : 0; };
    return {number(0), number(1)};
}

bool IDFA::isTrackingAllowed() const {
    constexpr int kFirstWithPrompt = 14;
    if (SystemVersion().first < kFirstWithPrompt) {
        return facts.advertisingTrackingEnabled;
    }
    return facts.GetTrackingAuthorizationStatusExtern() == TrackingAuthorizationStatus::AUTHORIZED;
}

void IDFA::RequestTrackingAuthorizationAsync(std::function<void()> done) {
    constexpr std::pair<int, int> kFirstThatAsks = {14, 5};
    // Pairs compare by major version first: 14.4 is too old to ask, while 15.0 may, though its
    // minor is below 5. A player who has already answered is not asked again.
    const bool mayAsk = !IsValid(facts.advertisingIdentifier) && SystemVersion() >= kFirstThatAsks &&
                        facts.GetTrackingAuthorizationStatusExtern() == TrackingAuthorizationStatus::NOT_DETERMINED;
    if (mayAsk) {
        return facts.RequestTrackingAuthorizationExtern(std::move(done));
    }
    done();
}

}  // namespace frizo
