#pragma once

#include "game/foundation/prelude.h"
#include "game/foundation/user_permission.h"

namespace frizo {

// Base of the components on the lobby's event and reward buttons. The lobby decides which buttons show; each time one
// is shown, its component hides it again when the operator has switched its feature off, and otherwise brings it up
// to date (a countdown, a caption, a reward glow). On its own it only applies the switch.
class LobbyComponentBase : public Component {
  public:
    static void Describe(Schema<LobbyComponentBase>& schema);

    UserPermission::Permission permission = UserPermission::Permission::TodaysMagic;
    // The button offers something to take now; the lobby's tap analytics read it.
    bool isRewardAvailable = false;

    // Runs on every showing, also when the button is hidden and shown again within one frame.
    void OnEnable() override;

  protected:
    // The button has been shown and its feature is on.
    virtual void OnActive() {}
    // Takes the button away and closes the gap it leaves in its column.
    void Hide();

    // The time left as a button shows it: days while there are more than one, else hours, minutes and seconds.
    static std::string TimeCaption(float remain);
    // Always hours, minutes and seconds.
    static std::string Clock(float remain);
    // The next midnight of the game's day, as the UTC-5 clock reads it, in milliseconds.
    static int64_t NextGameMidnightMs();
};

}  // namespace frizo
