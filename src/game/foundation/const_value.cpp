/*
 * Switches the stages at which features open between two sets, the second built by restoring the
 * defaults and then raising the team stages.
 */
#include "game/foundation/const_value.h"

namespace frizo {
namespace {

constexpr int kLateTeamLevel = 41;
constexpr int kLateTeamEventLevel = 51;

}  // namespace

void ChangeConstValue::SetDefault() {
    *this = {.UnlockedStarSafe = UnlockedStarSafe};
}

void ChangeConstValue::SetAnother() {
    // Resets first, so values changed earlier do not carry over into this set.
    SetDefault();
    UnlockedTeam = kLateTeamLevel;
    UnlockedTutoNickName = kLateTeamLevel;
    UnlockedTutoTeamOpen = kLateTeamLevel;
    UnlockedTeamRaceLevel = kLateTeamEventLevel;
    UnlockedTeamChestLevel = kLateTeamEventLevel;
}

void ChangeConstValue::SetABTset(std::string_view) {
    SetAnother();
}

}  // namespace frizo
