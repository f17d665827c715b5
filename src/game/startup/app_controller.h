#pragma once

#include "game/foundation/basics/mono_app_event.h"
#include "game/screens/bases/screen_base.h"

namespace frizo {

// Sets the app up, starts the title and offers the one road back to it.
class FrizoAppController : public MonoAppEvent<FrizoAppController> {
  public:
    static void Describe(Schema<FrizoAppController>& schema);

    // Takes effect at the end of the frame. The splash is not shown again. A restart asked for while one is pending is
    // the same restart, and the answers of the requests that this start sent are dropped.
    void AppRestart();
    // The server has ended the session. After kMaxServerRestarts of these in a row that have not reached the lobby or
    // a stage, the player is offered to play offline in place of one more.
    void ServerRestart();
    // The answers that come now belong to a start that is over.
    bool IsRestartPending() const { return bIsRestarting || bIsOfferingOffline; }
    // The player asked to try once more: the count starts afresh.
    static void ForgetServerRestarts() { nServerRestarts = 0; }
    // Loads the out-game scene first, unless it is the active one.
    RoutineId LoadAndOpenMainUI(eOutGameMainUIType type, UIOption option = nullptr);
    bool CheckDisplayChange() const;
    // Keeps the log to errors.
    static void SetLogLevel();

    void Init() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    static Routine Co_LoadAndOpenMainUI(eOutGameMainUIType type, UIOption option);
    void AnswerTheRequestLayer();

    static constexpr int kMaxServerRestarts = 3;
    // Like the offline flags, it outlives the restarts that it counts.
    static inline int nServerRestarts = 0;

    int nWidth = 0;
    int nHeight = 0;
    bool bIsReset = false;
    bool bIsRestarting = false;
    bool bIsOfferingOffline = false;
};

}  // namespace frizo
