#pragma once

#include "game/foundation/basics/singleton.h"
#include "game/foundation/ui_types.h"

namespace frizo {

// Hands the player from the out-game screens into a stage, and opens the lobby or the boss map on the way back. Which
// stage is played, and with what, stands in the player's record.
class FrizoStageManager : public SingletonMono<FrizoStageManager> {
  public:
    static void Describe(Schema<FrizoStageManager>& schema);

    int CurSelectedStageID = 1;

    int GetCurSelectedStageID() const { return CurSelectedStageID; }

    // Silences the out-game sounds, then runs the hand-off.
    void StartCurrentStage(const std::function<void()>& compleat = {});

    void OnStageSuccess(bool /*showNextStageInfo*/) { OpenMainMenuUI(); }
    void OnStageFail() { OpenMainMenuUI(); }
    void OnBossStageSuccess(bool /*showNextStageInfo*/) { OpenBossMenuUI(); }
    void OpenMainMenuUI();
    void OpenBossMenuUI();
    // As OpenMainMenuUI, with the music starting afresh.
    void OpenLobbyUI();
    void OpenStageReadyFromCurrent();
};

}  // namespace frizo
