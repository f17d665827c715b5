#pragma once

#include "game/foundation/basics/ask_hook.h"
#include "game/foundation/basics/singleton.h"
#include "platform/support/support_desk.h"

namespace frizo {

// The door to customer support: installs the phone's support desk when the app starts, and opens its answers to
// frequent questions with the player's id, level and the time attached, so that the studio sees whom it helps.
class FrizoHelpShiftManager : public SingletonMono<FrizoHelpShiftManager> {
  public:
    // The current stage of the scene's player, which the player's manager answers with while it is there.
    static inline AskHook<int()> playerLevel;

    void Awake() override;
    void Start() override;

    // The frequent questions, from which the player can write to the studio.
    void ShowFAQs();
    void ShowConversation();

  private:
    void ListenToDesk();

    platform::SupportDesk* help = nullptr;
};

}  // namespace frizo
