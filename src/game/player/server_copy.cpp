/*
 * Builds the upload from the player's record and lays a fetched copy back over it. Most values
 * pass straight through, but some states are packed into fewer fields on the way out and worked
 * out again on the way in, so MakeGameData and the Overlay functions have to change together. Gold
 * and hearts travel in the game data, other goods in the item list. The result of
 * OverlayServerCopy comes from the star safe alone.
 */
#include "game/player/server_copy.h"

#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

// How long ago a safe is taken to have filled when the server does not say.
constexpr int64_t kJustFilledMs = 2000;

UserGameData MakeGameData(const FrizoUserInfo& player) {
    const FrizoGoods& wallet = player.GoodsInfo;
    const FrizoUserExpireInfo& boosts = player.userExpireInfo;
    // An infinite heart that is off is sent as 0, which OverlayBoosts reads back as off. The
    // starsafe field tells only whether the safe was purchased; whether it is full follows from
    // its coin amount. The tutorial step is the type of the last one seen, or 0 when none was. The
    // star chest's count is capped at the wallet's maximum.
    return {
        .userLv = player.StageInfo.nLastStageID,
        .userLvUpdatedDt = player.StageInfo.userLastStageClearTimeStamp,
        .freeCoin = wallet.Count(eGoodsType_GOLD_FREE),
        .chargeCoin = wallet.Count(eGoodsType_GOLD_PAID),
        .heart = wallet.Count(eGoodsType_HEART_NOW),
        .heartExpireDt = boosts.isInfiniteHeart ? boosts.heartExpireDt : 0,
        .heartNextChargeDt = wallet.NextHeartDueMs(),
        .tutorialStep = player.lUserOutTutorialInfo.empty() ? 0 : player.lUserOutTutorialInfo.back().eType,
        .nextChestOpenLv = player.whatIsNextInfo.recentlyRewardedLevel,
        .nextChestRewardDt = player.whatIsNextInfo.recentlyRewardedTime,
        .starChestStar = std::min(wallet.Count(eGoodsType_STAR), wallet.GetMaxUserGoods(eGoodsType_STAR)),
        .starChestRewardDt = player.starChestRewardDt,
        .dailyBonusRewardDt = player.dailyBonusInfo.dailyBonusRewardDt,
        .crownRushStep = player.CrownRushInfo.nCrownRushLevel,
        .challengePassExpireDt = boosts.extraCoinExpireDt,
        .dollarShopLevel = player.specialShopInfo.closedDollarShopLevel,
        .starsafe = player.starsafeInfo.state == StarSafeState::Purchased ? 1 : 0,
        .starsafeFulltimeDt = player.starsafeInfo.starsafeFullChargedTime,
        .starsafeChargeAmount = player.starsafeInfo.coinAmount,
    };
}

void OverlayBoosts(FrizoUserExpireInfo& boosts, const UserGameData& game) {
    // A pass time of 0 leaves the device's pass as it is, whereas a heart time of 0 below switches
    // infinite hearts off.
    if (game.challengePassExpireDt != 0) {
        boosts.extraCoinExpireDt = game.challengePassExpireDt;
        boosts.isExtraCoin = game.challengePassExpireDt > ServerSyncTimeManager::NowMs();
    }
    // The end is not held against the clock here; if it has passed, CheckInfiniteHeart ends the
    // boost.
    boosts.isInfiniteHeart = game.heartExpireDt != 0;
    boosts.heartExpireDt = game.heartExpireDt;
    boosts.SaveLocalExpireInfo();
}

// The server knows only the last tutorial seen, and they are not shown in the order of their numbers. So its step is a
// guess, good only for a device that knows nothing.
void OverlayTutorials(std::vector<FrizoUserOutTutorialInfo>& seen, int tutorialStep) {
    if (!seen.empty()) {
        return;
    }
    // Step 3 marks types 1, 2 and 3 as seen. The bound at eOutGameTutorialType_Max keeps a larger
    // step from producing types that do not exist.
    for (int type = 1; type <= tutorialStep && type < eOutGameTutorialType_Max; ++type) {
        seen.push_back({static_cast<eOutGameTutorialType>(type)});
    }
}

void OverlayGoods(FrizoGoods& wallet, const UserGameFetchResponse& copy) {
    std::vector<FrizoGoodsInfo> goods = {
        {eGoodsType_HEART_NOW, copy.userGame->heart},
        {eGoodsType_GOLD_FREE, copy.userGame->freeCoin},
        {eGoodsType_GOLD_PAID, copy.userGame->chargeCoin},
        {eGoodsType_STAR, copy.userGame->starChestStar},
    };
    // The wallet takes the first entry of each type: the game data over the items, and a later item over an earlier.
    for (auto item = copy.userItems.rbegin(); item != copy.userItems.rend(); ++item) {
        // Walking backwards puts the later of two entries first: if an item is listed with 2 and
        // then with 7, the 7 is taken.
        goods.push_back({static_cast<eGoodsType>(item->itemId), item->itemQty});
    }
    // The device's own count comes last, so it is used only when the server's items have no entry
    // of this type.
    goods.push_back({eGoodsType_EVIL_HEART, wallet.Count(eGoodsType_EVIL_HEART)});
    wallet.SetUserGoodsInfo(goods);
}

void OverlayHeartBoxes(FrizoGoods& wallet, const std::vector<UserHeartBoxFetch>& boxes) {
    for (const UserHeartBoxFetch& box : boxes) {
        const std::optional<int64_t> msgSeq = ParseInt64(box.msgSeq);
        // A box is dropped when its message number is not a number or when its owner or sender is
        // 0. MakeServerCopy fills in such zeros before an upload, so that its boxes are not lost
        // here when they come back.
        if (!msgSeq || box.userSeq == 0 || box.fromUserSeq == 0) {
            continue;
        }
        // Any nickname that contains this text marks a gift from the team chest, and the name of
        // the content type takes its place as the sender.
        const bool fromTeamChest = Contains(box.fromNickname, "TeamChest");
        const std::string sender = fromTeamChest ? EnumName(ContentType::ZubkinsParty) : box.fromNickname;
        wallet.AddHeartBox({box.userSeq, *msgSeq, box.fromUserSeq, sender, box.clientCreatedDt});
    }
}

// True when the amount and the time of filling did not agree.
bool OverlayStarSafe(FrizoStarSafeInfo& safe, const UserGameData& game) {
    const bool isFull = game.starsafeChargeAmount >= FrizoStarSafeInfo::MAX_COIN;
    // A fill time and, say, 600 coins contradict each other. The time is believed, and the amount
    // is raised to the full 1000.
    if (game.starsafeFulltimeDt > 0 && !isFull) {
        safe.coinAmount = FrizoStarSafeInfo::MAX_COIN;
        return true;
    }
    safe.state = isFull ? StarSafeState::Full : StarSafeState::NotFull;
    // Purchased overrides what the amount says, and it also keeps the safe out of the repair
    // below, which is for Full only.
    if (game.starsafe != 0) {
        safe.state = StarSafeState::Purchased;
    }
    safe.coinAmount = game.starsafeChargeAmount;
    safe.starsafeFullChargedTime = game.starsafeFulltimeDt;
    // Without a stamp IsAvailable would take the offer as long over. A stamp two seconds back
    // gives the player nearly the whole day.
    if (safe.state == StarSafeState::Full && safe.starsafeFullChargedTime == 0) {
        safe.starsafeFullChargedTime = ServerSyncTimeManager::NowMs() - kJustFilledMs;
        return true;
    }
    return false;
}

}  // namespace

UserGameSyncParam MakeServerCopy(FrizoUserInfo& player, int64_t userSeq) {
    UserGameSyncParam copy{.userGame = MakeGameData(player)};
    for (const auto& [type, key] : FrizoSaveLocalUtil::dUserGoodsKey) {
        // These three are already in the game data. The other types are sent even when their count
        // is 0.
        if (type != eGoodsType_GOLD_FREE && type != eGoodsType_GOLD_PAID && type != eGoodsType_HEART_NOW) {
            copy.userItems.push_back({userSeq, type, player.GoodsInfo.Count(type)});
        }
    }
    // The boxes are changed by reference, and this must happen before the list is copied into the
    // upload. Numbers that are already set are kept.
    for (UserHeartBox& box : player.GoodsInfo.heartBoxes) {
        box.userSeq = box.userSeq == 0 ? userSeq : box.userSeq;
        box.fromUserSeq = box.fromUserSeq == 0 ? userSeq : box.fromUserSeq;
    }
    copy.userHeartBoxes = player.GoodsInfo.heartBoxes;
    return copy;
}

bool OverlayServerCopy(FrizoUserInfo& player, const UserGameFetchResponse& copy) {
    // The caller must make sure that userGame is present, since it is read here without a check.
    const UserGameData& game = *copy.userGame;
    player.nickname = copy.nickname;
    player.StageInfo.nLastStageID = game.userLv;
    player.StageInfo.userLastStageClearTimeStamp = game.userLvUpdatedDt;
    player.CrownRushInfo.nCrownRushLevel = game.crownRushStep;
    player.dailyBonusInfo.dailyBonusRewardDt = game.dailyBonusRewardDt;
    // The server keeps only the last rewarded level, so the next one is derived: 20 gives 30, and
    // 0 gives the first chest at 10.
    player.whatIsNextInfo = {
        .nextOpenLevel = game.nextChestOpenLv + FrizoWhatIsNextInfo::kLevelsApart,
        .recentlyRewardedLevel = game.nextChestOpenLv,
        .recentlyRewardedTime = game.nextChestRewardDt,
    };
    player.starChestRewardDt = game.starChestRewardDt;
    player.specialShopInfo.closedDollarShopLevel = game.dollarShopLevel;
    OverlayBoosts(player.userExpireInfo, game);
    OverlayTutorials(player.lUserOutTutorialInfo, game.tutorialStep);
    OverlayGoods(player.GoodsInfo, copy);
    OverlayHeartBoxes(player.GoodsInfo, copy.userHeartBoxes);
    return OverlayStarSafe(player.starsafeInfo, game);
}

}  // namespace frizo
