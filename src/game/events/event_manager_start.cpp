// The event manager's share of the start: the stored copy for a start without the server, and the fetches that the
// start-up and the refresh make for the events.
#include "game/events/event_manager.h"
#include "game/player/user_info_manager.h"
#include "game/startup/loading_manager.h"

namespace frizo {

void FrizoEventManager::Awake() {
    FrizoLoadingManager::eventsFetch.Set(this,
                                         [self = Handle<FrizoEventManager>(this)] { return FetchForContents(self); });
    FrizoUserInfoManager::OnLocalPlayStarted().Add(this, [this] {
        LoadLocalEventInfo();
        SetNotification(true, {});
    });
}

Routine FrizoEventManager::FetchForContents(Handle<FrizoEventManager> events) {
    events->Initialize();
    co_await Until([] { return isInit; });
    if (events->cachedData && events->cachedData->mstTreasureHunt) {
        Pending<> fetched;
        FetchTreasurehunt(events->cachedData->mstTreasureHunt->eventSeq, fetched.Setter());
        co_await fetched;
    }
    if (events->cachedData && events->cachedData->mstCheckmate) {
        Pending<> fetched;
        const Handle<FrizoUserInfoManager> player = FrizoUserInfoManager::Instance();
        player->FetchCheckMateData(events->cachedData->mstCheckmate->eventSeq, fetched.Setter());
        co_await fetched;
    }
}

}  // namespace frizo
