#pragma once

#include "engine/data/ordered_map.h"
#include "game/server/records/envelope.h"

namespace frizo {

struct GatewayRequest {
    std::string appId;
    std::string appVer;
    std::string market;
    std::string os;
    std::string lang;
    std::string whiteKey;  // The device's identifier, for the list of test devices.
    JSON_FIELDS(appId, appVer, market, os, lang, whiteKey)
};

struct GatewayResponse {
    struct Notice {
        int64_t beginDt = 0;
        int64_t endDt = 0;
        std::vector<std::string> markets;
        std::string message;
        std::string linkUrl;
        std::string displayRule;
        std::string actionOnClose;  // "Terminate" quits the app.
        JSON_FIELDS(beginDt, endDt, markets, message, linkUrl, displayRule, actionOnClose)
    };

    engine::OrderedMap<std::string, std::string> appOption;  // The feature switches.
    std::vector<Notice> notices;
    std::string verRecent;
    std::string verRecommended;
    bool whiteList = false;  // This is a test device.
    std::string marketUrl;
    std::string svcStatus;     // "Open" while the service runs.
    std::string appVerStatus;  // "UpdateRequired" stops the app.
    std::string gameServerAddr;
    std::string cdnAddr;
    std::string appEnv;
    int64_t ts = 0;
    JSON_FIELDS(appOption, notices, verRecent, verRecommended, whiteList, marketUrl, svcStatus, appVerStatus,
                gameServerAddr, cdnAddr, appEnv, ts)

    // Whether the game may act on it at its start: it says how the service stands, or asks for an update. One that
    // does neither (an empty record, say) is no answer, and not a closed service.
    bool TellsTheService() const { return !svcStatus.empty() || appVerStatus == "UpdateRequired"; }
};

struct LoginRequest {
    // WebRequestBuilder::GetLoginDevice describes the one that the game runs on.
    struct LoginDevice {
        std::string deviceId;
        std::string deviceInfo;
        std::string osType;
        std::string osVer;
        std::optional<std::string> country;
        std::string lang;
        std::string appVer;
        JSON_FIELDS(deviceId, deviceInfo, osType, osVer, country, lang, appVer)
    };

    struct LoginParam {
        std::string platformId;    // The identity provider's user id.
        std::string platformType;  // "guest", "google", "apple" or "facebook".
        std::string accessToken;   // The identity provider's token, not the session's.
        std::optional<std::string> appScopedUserId;
        LoginDevice device;
        JSON_FIELDS(platformId, platformType, accessToken, appScopedUserId, device)
    };

    LoginParam param;
    JSON_FIELDS(param)
};

struct LoginResponseData {
    bool newUser = false;
    int userSeq = 0;
    std::string accessToken;
    std::string blockState;
    int64_t blockBeginDt = 0;
    int64_t blockEndDt = 0;
    std::string blockReason;
    JSON_FIELDS(newUser, userSeq, accessToken, blockState, blockBeginDt, blockEndDt, blockReason)

    bool IsBanned() const { return blockState == "B" || blockState == "BP"; }
    bool IsComplete() const { return userSeq != 0 || IsBanned(); }
};

using PingRequest = EmptyRecord;

struct PingResponse {
    std::string message;
    int64_t ts = 0;
    JSON_FIELDS(message, ts)

    bool IsComplete() const { return ts > 0; }
};

}  // namespace frizo
