/*
 * Keeps each player's game as one stored record, along with the gift hearts that wait for the
 * player. Sync checks a record, saves it and raises the player's version; Fetch returns the record
 * with that version, the nickname and the gifts. A gift enters through AddGiftHeart and is listed
 * by each Fetch until CheckOutGifts deletes it.
 */
#include <algorithm>

#include "local_server/handlers/handlers.h"

namespace frizo::local_server {
namespace {

constexpr std::string_view kGame = "game";
// The sender of the gifts that no player sent.
constexpr int64_t kStrangerSeq = 1'000'000;

// The rows come back already on the first one, so callers read the columns directly: 0 is the
// version, 1 the nickname. They count on the player having a row.
engine::Rows Player(const Call& call) {
    engine::Rows player =
        call.database.Query("SELECT syncVer, nickname FROM players WHERE userSeq = ?", {call.userSeq});
    player.Next();
    return player;
}

// Gifts checked out are deleted, so every row left is still waiting and gets the same fixed
// values.
std::vector<UserHeartBoxHistoryFetch> WaitingGifts(const Call& call) {
    std::vector<UserHeartBoxHistoryFetch> gifts;
    engine::Rows rows = call.database.Query(
        "SELECT msgSeq, fromUserSeq, fromNickname, createdDt FROM gifts WHERE userSeq = ? ORDER BY msgSeq",
        {call.userSeq});
    while (rows.Next()) {
        gifts.push_back({std::to_string(rows.Integer(0)), rows.Integer(1), rows.Text(2), "N", 0, rows.Integer(3)});
    }
    return gifts;
}

UserGameFetchResponse Fetch(const Call& call) {
    // A player who has never synced gets a default game instead of an empty one.
    const auto game = StoredGame(call).value_or(UserGameSyncParam{.userGame = UserGameData{}});
    const engine::Rows player = Player(call);
    UserGameFetchResponse answer{player.Integer(0), player.Text(1), game.userGame, game.userItems, WaitingGifts(call)};
    for (const UserHeartBox& box : game.userHeartBoxes) {
        answer.userHeartBoxes.push_back(
            {box.userSeq, std::to_string(box.msgSeq), box.fromUserSeq, box.fromNickname, box.clientCreatedDt});
    }
    return answer;
}

// No play makes a balance or a count of goods negative: a record that holds one is damaged, and is not kept.
bool HoldsNothingNegative(const UserGameSyncParam& game) {
    // Sync must have checked that userGame is set. Zero passes, and so does an empty list of
    // items, but a single item at -1 refuses the whole record.
    const UserGameData& data = *game.userGame;
    return data.freeCoin >= 0 && data.chargeCoin >= 0 && data.heart >= 0 && data.starChestStar >= 0 &&
           data.starsafeChargeAmount >= 0 &&
           std::ranges::all_of(game.userItems, [](const UserItemData& item) { return item.itemQty >= 0; });
}

SyncResponse Sync(const Call& call, const UserGameSyncParam& game) {
    // A refusal here or below leaves both the stored record and its version as they were.
    Require(game.userGame && game.userGame->userLv >= 1);
    Require(HoldsNothingNegative(game));
    call.Save(kGame, 0, game);
    return NextVersion(call);
}

EmptyRecord CheckOutGifts(const Call& call, const CheckOutHeartParam& param) {
    for (const int64_t msgSeq : param.msgSeqList) {
        // Matching the player as well keeps other players' gifts out of reach. A number that is
        // unknown or repeated deletes nothing and is no error.
        call.database.Execute("DELETE FROM gifts WHERE userSeq = ? AND msgSeq = ?", {call.userSeq, msgSeq});
    }
    return {};
}

}  // namespace

// Raises first and reads back after, so a player at version 7 is answered 8.
SyncResponse NextVersion(const Call& call) {
    call.database.Execute("UPDATE players SET syncVer = syncVer + 1 WHERE userSeq = ?", {call.userSeq});
    return {Player(call).Integer(0)};
}

std::optional<UserGameSyncParam> StoredGame(const Call& call) {
    return call.Load<UserGameSyncParam>(kGame);
}

// The call's player is the one who receives the gift. The insert names no msgSeq, so the number is
// left to the database.
void AddGiftHeart(const Call& call, std::string_view fromNickname) {
    call.database.Execute("INSERT INTO gifts (userSeq, fromUserSeq, fromNickname, createdDt) VALUES (?, ?, ?, ?)",
                          {call.userSeq, kStrangerSeq, fromNickname, call.now});
}

static void AddUserGameHandlers(Backend& backend) {
    backend.On(FrizoAPI::UsergameFetch, Fetch);
    backend.On(FrizoAPI::UsergameSync, Sync);
    backend.On(FrizoAPI::UsergameCheckOutHeart, CheckOutGifts);
}

const Backend::Feature kUserGameFeature{"", AddUserGameHandlers};

}  // namespace frizo::local_server
