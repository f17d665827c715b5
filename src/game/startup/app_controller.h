#pragma once

#include "game/foundation/basics/mono_app_event.h"
#include "game/outgame/screens/screen_base.h"

namespace frizo {

// Sets the app up, starts the title and offers the one road back to it.
class FrizoAppController : public MonoAppEvent<FrizoAppController> {
  public:
    static void Describe(Schema<FrizoAppController>& schema);

    // Takes effect at the end of the frame. The splash is not shown again.
    void AppRestart();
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

  private:
    static Routine Co_LoadAndOpenMainUI(eOutGameMainUIType type, UIOption option);

    int nWidth = 0;
    int nHeight = 0;
    bool bIsReset = false;
};

}  // namespace frizo
