#pragma once

#include "game/foundation/basics/singleton.h"

namespace frizo {

// Takes the player from one scene to the next, behind the loading picture.
class FrizoLoadingManager : public SingletonMono<FrizoLoadingManager> {
  public:
    bool bIsStageLoad = false;  // The stage bundles are open.

    // The flag is 1 for the lobby and 2 for the boss map.
    void OutGameLoad(int clearFlag, bool showNextStageInfo);
    void ShowPreLoading();
    void ShowPreBossLoading();
    void ShowPreBossMapLoading(int nType);
    void ShowLoginProcess();
    void HideLoginProcess();
    void LobbyRefresh();
    Routine RefreshCoroutine();
    bool IsShowingPopup() const;
};

}  // namespace frizo
