/*
 * Switches a lobby button on or off by its permission and gives derived components their shared
 * time helpers. OnEnable either hands over to the derived class through OnActive or turns the node
 * off. A derived class with its own reason to go calls Hide, which also has the lobby lay out its
 * buttons again.
 */
#include "game/lobby/components/lobby_component_base.h"

#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/lobby/lobby.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr float kDay = 86400;

}  // namespace

COMPONENT(LobbyComponentBase) {
    FIELDS(permission, isRewardAvailable);
}

void LobbyComponentBase::OnEnable() {
    if (UserPermission::Allows(permission)) {
        OnActive();
    } else {
        GetNode().SetActive(false);
    }
}

void LobbyComponentBase::Hide() {
    GetNode().SetActive(false);
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->ChildReposition();
    }
}

std::string LobbyComponentBase::TimeCaption(float remain) {
    // Days are cut, not rounded: 200000 seconds gives 2. Both tests below are strict, so exactly
    // 86400 seconds falls through to Clock.
    const int days = static_cast<int>(remain / kDay);
    if (remain > 2 * kDay) {
        return Localized(OutGame, "Lobby_Badge_Timer_1", days);
    }
    if (remain > kDay) {
        return Localized(OutGame, "Lobby_Badge_Timer_2", days);
    }
    return Clock(remain);
}

std::string LobbyComponentBase::Clock(float remain) {
    using Unit = TextUtil::TimeUnit;
    return Format("{0}:{1}:{2}", TextUtil::GetTimeStirngWithUnit(remain, Unit::Hour),
                  TextUtil::GetTimeStirngWithUnit(remain, Unit::Minute),
                  TextUtil::GetTimeStirngWithUnit(remain, Unit::Second));
}

int64_t LobbyComponentBase::NextGameMidnightMs() {
    // The time of day is dropped before the day is added, so the result lies ahead of now even at
    // midnight itself.
    return ServerSyncTimeManager::GetSyncTimeEST().Date().AddDays(1).UnixMs();
}

}  // namespace frizo
