/*
 * Drives five lobby dialogs that explain an event and then close, with what they show taken from
 * the event manager's cached answer or the player's record. The work sits in the opening and
 * closing handlers: opening picks a text or a gauge state, and closing may save a flag, refresh
 * the lobby or move it to another tab. Nothing is requested from the server here, so each reader
 * has to cope with a cache that is still empty.
 */
#include "game/lobby/events/popups/event_info_dialogs.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "engine/ui/progress_bar.h"
#include "game/analytics/firebase_manager.h"
#include "game/events/event_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby/lobby.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/records/champions_league_info.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"
#include "game/teams/interaction_manager.h"

namespace frizo {
namespace {

constexpr int kTeamTab = 3;
constexpr float kCrownStep = 0.5f;

// Null when there is no event manager or nothing has been fetched yet. The pointer leads into the
// manager's own cache, so look it up again for each use instead of storing it.
const EventFetchAllResponse* Cached() {
    const Handle<FrizoEventManager> events = FrizoEventManager::Instance();
    return events && events->cachedData ? &*events->cachedData : nullptr;
}

void Close(FrizoOutGamePopUpUIBase& popup) {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(&popup, false);
}

}  // namespace

COMPONENT(FrizoUIChampionsLeague) {
    schema.Inherit<FrizoOutGameUIBase>();
}

void FrizoUIChampionsLeague::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    FrizoSoundManager::instance->PlayFx("OutGameEpisodeUnlock");
}

void FrizoUIChampionsLeague::OnClickClose() {
    // The run's eventSeq goes into building the key, so the saved flag belongs to that run.
    // Without league data nothing is saved, but the popup still closes.
    if (const EventFetchAllResponse* data = Cached(); data && data->mstChampsLeague) {
        FrizoSaveLocalUtil::SaveValue(Format(FrizoChampionsLeagueInfo::InitKey, data->mstChampsLeague->eventSeq),
                                      false);
    }
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->SetChampionsLeague();
    }
    Close(*this);
    FrizoFirebaseManager::LogCustomEvent("ChampionsLeague", {{"Enter", 1}});
}

COMPONENT(FrizoUIStarRaceJoinDialog) {
    schema.Inherit<FrizoOutGameUIBase>();
}

void FrizoUIStarRaceJoinDialog::OnClickClose() {
    Close(*this);
}

COMPONENT(FrizoUITeamRaceDialog) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(label);
}

void FrizoUITeamRaceDialog::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    const EventFetchAllResponse* data = Cached();
    // A team of 9 gets the text for small teams and a team of 10 the general one. Missing data or
    // a player without a team also falls back to the general text.
    const bool isSmall = data && data->userTeamInfo && data->userTeamInfo->memberCnt < kSmallestTeam;
    label->SetText(Localized(Contents, isSmall ? "TeamRace_Info_Below" : "TeamRace_Info_Desc"));
}

void FrizoUITeamRaceDialog::OnClickClose() {
    Close(*this);
}

COMPONENT(FrizoUIZubkinsPartyDialog) {
    schema.Inherit<FrizoOutGameUIBase>();
}

void FrizoUIZubkinsPartyDialog::OnClickClose() {
    const EventFetchAllResponse* data = Cached();
    const Handle<FrizoInteractionManager> teams = SceneInstance<FrizoInteractionManager>();
    const bool isWaiting = teams && teams->myTeam && teams->myTeam->allowJoin == "N";
    // Missing event data counts as having no team, so such a player is sent to the team tab as
    // well.
    const bool isTeamDue = !data || !data->userTeamInfo || isWaiting;
    // Closed first: the team tab may open a lesson's popup, which would otherwise push this one aside and bring it
    // back when it closes.
    Close(*this);
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance(); lobby && isTeamDue) {
        lobby->MoveTap(kTeamTab);
        lobby->OnClickTeam();
    }
}

COMPONENT(FrizoUICrownRushPopup) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(slider, selectObjs, ani);
    HANDLERS(NextStep, EndStep);
}

void FrizoUICrownRushPopup::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    const int crown = Player().CrownRushInfo.nCrownRushLevel;
    // Levels start at 1, so level 1 sets 0, level 2 sets 0.5 and level 3 sets 1.
    slider->SetValue(static_cast<float>(crown - 1) * kCrownStep);
    for (const Handle<Node>& select : selectObjs) {
        select->SetActive(false);
    }
    const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I();
    // The exchange reads the flag and clears it in one step, so one request for the lesson plays
    // it on a single opening.
    if (tutorials && std::exchange(tutorials->bisCrownRushLobbyTutoOn, false)) {
        ani->Play("CrownRush_tutorial_1");
    } else {
        // A popup closed in the middle of its lesson does not show it again.
        ani->Rebind();
    }
    // The level is one-based and the list zero-based. Level 0, or a level past the end of the
    // list, leaves every marker off instead of indexing outside it.
    if (crown - 1 >= 0 && crown - 1 < std::ssize(selectObjs)) {
        selectObjs[crown - 1]->SetActive(true);
    }
}

void FrizoUICrownRushPopup::NextStep() {
    ani->Play("CrownRush_tutorial_2");
}

void FrizoUICrownRushPopup::EndStep() {
    ani->Play("CrownRush_tutorial_2_close");
}

void FrizoUICrownRushPopup::OnClickClose() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
}

}  // namespace frizo
