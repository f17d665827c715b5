#pragma once

#include "game/events/event_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/server/sync_time_manager.h"
#include "support/online_game_test.h"

namespace frizo {

// A player who has cleared every stage, and a schedule in which every event is running.
class EventTest : public OnlineGameTest {
  protected:
    static constexpr int64_t kHourMs = 3'600'000;
    static constexpr int kLevel = 101;
    enum Run : int64_t { kLeague = 11, kStarRace, kTeamRace, kChest, kHunt, kCheckmate };
    static constexpr int kChestGold = 50;

    EventTest() {
        Player().StageInfo.nLastStageID = kLevel;
        schedule.mstChampsLeague = Ranked(kLeague);
        schedule.mstStarTournament = {Ranked(kStarRace)};
        schedule.mstTeamTournament = Ranked(kTeamRace);
        schedule.mstTeamChest = {{Dates(kChest)}, "", ChestRates(kChestGold)};
        schedule.mstTreasureHunt = {{Dates(kHunt)}, "", ChestRates(kChestGold)};
        schedule.mstCheckmate = {.eventSeq = kCheckmate, .beginDt = start, .endDt = start + 4 * kHourMs};
        schedule.userTeamInfo.emplace();
        schedule.teamTournamentCollectableStar = "Y";
        schedule.teamChestUserDataCollectableStar = "Y";
    }

    // Two hours of play, one for claims, and one more in which the event is only shown.
    EventMSTInfo Dates(int64_t eventSeq) const {
        return {.eventSeq = eventSeq,
                .beginDt = start,
                .endDt = start + 4 * kHourMs,
                .rewardBeginDt = start + 2 * kHourMs,
                .rewardEndDt = start + 3 * kHourMs};
    }

    // A chest that always holds that much gold, a bomb and a hammer.
    static std::vector<ChestRewardInfo> ChestRates(int gold) {
        const auto never = [](int group, int goods) { return ChestRewardInfo{group, 0, 0, {goods}, 1, 1}; };
        return {{1, 100, 100, {eGoodsType_GOLD_FREE}, gold, gold},
                {2, 100, 100, {eGoodsType_BOOSTER_BOMB}, 1, 1},
                never(2, eGoodsType_BOOSTER_FIREWORK),
                never(2, eGoodsType_BOOSTER_MIRRORBALL),
                never(2, eGoodsType_HEART_NOW),
                {3, 100, 100, {eGoodsType_GAME_HAMMER}, 1, 1},
                never(3, eGoodsType_GAME_IRON),
                never(3, eGoodsType_GAME_PUNCH),
                never(3, eGoodsType_GAME_SHUFFLE)};
    }

    EventMstWithRanks Ranked(int64_t eventSeq) const {
        return {Dates(eventSeq), "", {{{eGoodsType_GOLD_FREE, 500}, 1}, {{eGoodsType_HEART_KEEP, 2}, 2}}};
    }

    void Fetch() {
        Answer(FrizoAPI::EventFetchAll, schedule);
        events->Initialize();
        Settle();
    }

    // Moves the clock to that long after the events began.
    void GoTo(int64_t ms) const { Time::ShiftWallClock(start + ms - ServerSyncTimeManager::NowMs()); }

    const int64_t start = ServerSyncTimeManager::NowMs();
    EventFetchAllResponse schedule;
    Handle<FrizoEventManager> events = FrizoEventManager::Instance();
    FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
};

}  // namespace frizo
