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
    const bool asked = engine::Use<platform::AdvertisingId>().Request(
        [callback](const platform::AdvertisingId::Answer& answer) {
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

}  // namespace frizo
