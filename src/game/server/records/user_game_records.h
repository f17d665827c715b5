#pragma once

#include "game/server/records/envelope.h"

namespace frizo {

// The server's copy of the player's state.
struct UserGameData {
    int userLv = 0;  // 0 while the server holds no game for the player.
    int64_t userLvUpdatedDt = 0;
    int freeCoin = 0;
    int chargeCoin = 0;
    int heart = 0;
    int64_t heartExpireDt = 0;  // The end of infinite hearts.
    int64_t heartNextChargeDt = 0;
    int tutorialStep = 0;
    int nextChestOpenLv = 0;
    int64_t nextChestRewardDt = 0;
    int starChestStar = 0;
    int64_t starChestRewardDt = 0;
    int64_t askHeartRegDt = 0;
    int64_t dailyBonusRewardDt = 0;
    int crownRushStep = 0;
    int64_t gameReviewDt = 0;
    int64_t challengePassExpireDt = 0;
    int dollarShopLevel = 0;
    int starsafe = 0;  // 1 once it has been bought.
    int64_t starsafeFulltimeDt = 0;
    int starsafeChargeAmount = 0;
    JSON_FIELDS(userLv, userLvUpdatedDt, freeCoin, chargeCoin, heart, heartExpireDt, heartNextChargeDt, tutorialStep,
                nextChestOpenLv, nextChestRewardDt, starChestStar, starChestRewardDt, askHeartRegDt, dailyBonusRewardDt,
                crownRushStep, gameReviewDt, challengePassExpireDt, dollarShopLevel, starsafe, starsafeFulltimeDt,
                starsafeChargeAmount)
};

struct UserItemData {
    int64_t userSeq = 0;
    int itemId = 0;
    int itemQty = 0;
    JSON_FIELDS(userSeq, itemId, itemQty)
};

// A gift heart in the player's storage, as it is uploaded.
struct UserHeartBox {
    int64_t userSeq = 0;
    int64_t msgSeq = 0;
    int64_t fromUserSeq = 0;
    std::string fromNickname;
    int64_t clientCreatedDt = 0;
    JSON_FIELDS(userSeq, msgSeq, fromUserSeq, fromNickname, clientCreatedDt)
};

// The same box as the server returns it, with its number as decimal text.
struct UserHeartBoxFetch {
    int64_t userSeq = 0;
    std::string msgSeq;
    int64_t fromUserSeq = 0;
    std::string fromNickname;
    int64_t clientCreatedDt = 0;
    JSON_FIELDS(userSeq, msgSeq, fromUserSeq, fromNickname, clientCreatedDt)
};

// A gift heart that the device has not collected yet.
struct UserHeartBoxHistoryFetch {
    std::string msgSeq;
    int64_t fromUserSeq = 0;
    std::string fromNickname;
    std::string checkout;
    int64_t checkoutDt = 0;
    int64_t createdDt = 0;
    JSON_FIELDS(msgSeq, fromUserSeq, fromNickname, checkout, checkoutDt, createdDt)
};

using UserGameFetchRequest = Session;

struct UserGameFetchResponse {
    int64_t syncVer = 0;
    std::string nickname;
    std::optional<UserGameData> userGame;  // Present in every answer that reaches a caller.
    std::vector<UserItemData> userItems;
    std::vector<UserHeartBoxHistoryFetch> userHeartBoxHistory;
    std::vector<UserHeartBoxFetch> userHeartBoxes;
    JSON_FIELDS(syncVer, nickname, userGame, userItems, userHeartBoxHistory, userHeartBoxes)

    bool IsComplete() const { return userGame.has_value(); }
};

struct UserGameSyncParam {
    std::optional<UserGameData> userGame;
    std::vector<UserItemData> userItems;
    std::vector<UserHeartBox> userHeartBoxes;
    JSON_FIELDS(userGame, userItems, userHeartBoxes)
};

// The answer to every sync. One version counter serves all of a player's syncs.
struct SyncResponse {
    int64_t syncVer = 0;
    JSON_FIELDS(syncVer)

    bool IsComplete() const { return syncVer > 0; }
};

using UserGameSyncRequest = SessionRequest<UserGameSyncParam>;
using UserGameSyncResponse = SyncResponse;

struct CheckOutHeartParam {
    std::vector<int64_t> msgSeqList;
    JSON_FIELDS(msgSeqList)
};

using CheckOutHeartRequest = SessionRequest<CheckOutHeartParam>;
using CheckOutHeartResponse = EmptyRecord;

struct UserNickParam {
    std::string nickname;
    JSON_FIELDS(nickname)
};

using UserSetNickRequest = SessionRequest<UserNickParam>;
using UserChangeNickRequest = UserSetNickRequest;
using UserSetNickResponse = EmptyRecord;
using UserChangeNickResponse = EmptyRecord;

}  // namespace frizo
