/*
 * Defines request records that turn themselves into forms through ToForm, and answer records that
 * are read from JSON. The answers to those forms inherit nError from FrizoBaseProtocolClient, and
 * the packets judge them by it.
 */
#pragma once

#include "game/server/records/envelope.h"

namespace frizo {

// The fields of a form, in order.
using WWWForm = std::vector<std::pair<std::string, std::string>>;

struct FrizoBaseProtocolClient {
    int nError = 0;
    JSON_FIELDS(nError)
};

inline constexpr FrizoBaseProtocolClient ERRORDEFAULT{1};
// For a text that cannot be read as JSON, while ERRORDEFAULT is for one that holds no record.
inline constexpr FrizoBaseProtocolClient ERRORJSONPARSIONG{172};

struct FrizoCSVersion_S {
    std::string strVersion;
    int nOs = 0;
    std::string strNation;
    std::string strLang;

    // The order of the fields matters, as forms are compared pair by pair. An nOs of 2 becomes the
    // text "2".
    WWWForm ToForm() const {
        return {
            {"strVersion", strVersion}, {"nOs", std::to_string(nOs)}, {"strNation", strNation}, {"strLang", strLang}};
    }
};

struct FrizoCSVersion_C : FrizoBaseProtocolClient {
    std::string strConUrl;     // The game server.
    std::string strAbDownUrl;  // The asset bundles.
    // JSON_BASE takes in nError, without which the error check would see its default of 0.
    JSON_FIELDS(JSON_BASE(FrizoBaseProtocolClient), strConUrl, strAbDownUrl)
};

struct FrizoCSStringUrl_S {
    std::string strVersion;
    int nOs = 0;

    WWWForm ToForm() const { return {{"strVersion", strVersion}, {"nOs", std::to_string(nOs)}}; }
};

struct FrizoCSStringUrl_C : FrizoBaseProtocolClient {
    std::string strAbDownUrl;
    JSON_FIELDS(JSON_BASE(FrizoBaseProtocolClient), strAbDownUrl)
};

// Records of the JSON interface that nothing sends.
using GuestKeyRequest = EmptyRecord;
using ResourceTutorialRequest = EmptyRecord;

struct GuestKeyResponse {
    int64_t guestKey = 0;
    std::string accessToken;
    JSON_FIELDS(guestKey, accessToken)
};

struct ConvertParam {
    std::string toPlatformID;
    std::string toPlatformType;
    JSON_FIELDS(toPlatformID, toPlatformType)
};

using ConvertRequest = SessionRequest<ConvertParam>;

}  // namespace frizo
