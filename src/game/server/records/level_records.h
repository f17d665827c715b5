#pragma once

#include "game/server/records/envelope.h"

namespace frizo {

// The result of one stage.
struct UserLevel {
    int userLv = 0;
    int episode = 0;
    int grade = 0;  // Stars.
    int score = 0;
    JSON_FIELDS(userLv, episode, grade, score)
};

struct UserLevelFetchParam {
    int level = 0;
    JSON_FIELDS(level)
};

struct UserLevelEpisodeParam {
    int episode = 0;
    JSON_FIELDS(episode)
};

struct UserLevelSyncParam {
    std::vector<UserLevel> userLevels;
    JSON_FIELDS(userLevels)
};

struct UserLevelRankingParam {
    int level = 0;
    std::vector<std::string> appScopedUserIds;  // The social-network ids to rank.
    JSON_FIELDS(level, appScopedUserIds)
};

using UserLevelFetchRequest = SessionRequest<UserLevelFetchParam>;
using UserLevelEpisodeRequest = SessionRequest<UserLevelEpisodeParam>;
using UserLevelSyncRequest = SessionRequest<UserLevelSyncParam>;
using UserLevelRankingRequest = SessionRequest<UserLevelRankingParam>;

struct UserLevelFetchResponse {
    std::optional<UserLevel> userLevel;
    JSON_FIELDS(userLevel)
};

struct UserLevelEpisodeResponse {
    std::vector<UserLevel> userLevels;
    JSON_FIELDS(userLevels)
};

using UserLevelSyncResponse = EmptyRecord;

struct UserLevelRankingResponse {
    struct RankInfo {
        int64_t userSeq = 0;
        std::string nickname;
        int grade = 0;
        int score = 0;
        std::string platformId;
        std::string appScopedUserId;
        JSON_FIELDS(userSeq, nickname, grade, score, platformId, appScopedUserId)
    };

    std::vector<RankInfo> rankInfo;
    JSON_FIELDS(rankInfo)
};

}  // namespace frizo
