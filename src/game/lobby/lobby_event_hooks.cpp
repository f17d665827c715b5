// The lobby's part in the live events: their buttons, the champions-league look of the Home page and the result lists
// that their buttons fetch. The rest of the button states, which these steps fit into, is lobby_badges.cpp.
#include <numeric>

#include "engine/draw/sprite.h"
#include "engine/ui/progress_bar.h"
#include "game/analytics/firebase_manager.h"
#include "game/events/event_manager.h"
#include "game/events/rankings/rank_list_options.h"
#include "game/foundation/resources/resource_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/tables/episode_table.h"
#include "game/lobby/events/components/event_lobby_components.h"
#include "game/lobby/events/popups/zubkins_party_list.h"
#include "game/lobby/lobby.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"
#include "game/server/callback_rules.h"
#include "game/server/network_manager.h"
#include "game/teams/interaction_manager.h"

namespace frizo {
namespace {

constexpr int kBackgroundOrder = 99;
// A team with fewer members and no saved rank gets the team race's popup instead of a request for
// results.
constexpr int kSmallestRacingTeam = 10;
// Takes the place of a target of 0 in the team chest's answer.
constexpr int kDefaultTargetStar = 250;

// Dereferences the instance without a check, so the event manager must exist before any of these
// steps run.
FrizoEventManager& Events() {
    return *FrizoEventManager::Instance();
}

// Refers to the manager's live data, which is empty until there is something cached. Callbacks
// call this again instead of keeping an earlier look, as a fetch may have changed the data in
// between.
const std::optional<EventFetchAllResponse>& Cached() {
    return Events().cachedData;
}

// A scene without an interaction manager counts as having no team.
bool HasMyTeam() {
    const Handle<FrizoInteractionManager> teams = SceneInstance<FrizoInteractionManager>();
    return teams && teams->myTeam;
}

// An allowJoin of "N" marks a team the player is not yet in; ShowTeamChestResult then treats the
// player as one without a team.
bool IsWaitingToJoin() {
    const Handle<FrizoInteractionManager> teams = SceneInstance<FrizoInteractionManager>();
    return teams && teams->myTeam && teams->myTeam->allowJoin == "N";
}

std::string_view TouchKey(bool active) {
    return active ? "TouchActive" : "TouchInactive";
}

// A missing button or a button without the component counts as offering nothing, so the tap is
// logged as TouchInactive and does not fail.
template <class Component>
bool OffersReward(const Handle<Node>& button) {
    const Handle<Component> component = button ? button->GetComponent<Component>() : nullptr;
    return component && component->isRewardAvailable;
}

Handle<FrizoOutGameUIManager> Screens() {
    return FrizoOutGameUIManager::Instance();
}

// A lesson that pointed at an event's button, ended by its tap.
void FinishLesson(eOutGameTutorialType type) {
    // Nothing here asks whether the lesson was seen. The callers check the tutorial manager's flag
    // first.
    Player().ShowTutorial(type);
    FrizoOutGameTutorialManager::I()->OnFinishTutorial(type);
}

// The player's team in the team events, from the events' data and from the team client; when only one of them knows
// it, the events are fetched again first.
void WithTeamData(const std::function<void()>& then) {
    // When neither side knows a team, then is not called at all, so a caller that wants to react
    // to that has to do so beforehand, as ShowTeamChestResult does. After a refresh one side may
    // still be missing, so then has to check the data again.
    const bool hasEventTeam = Cached() && Cached()->userTeamInfo;
    if (hasEventTeam && HasMyTeam()) {
        then();
    } else if (hasEventTeam || HasMyTeam()) {
        Events().RefreshFetchAll(then);
    }
}

// Most stars first; members with as many stars keep their order.
std::vector<TeamChestRankList> ByStars(const std::vector<TeamChestRankList>& rows) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts row numbers and not the rows. The sort itself does not keep equal items in order, so
    // the row number decides ties: stars of 5, 9 and 5 give the order 1, 0, 2.
    std::ranges::sort(
        order, [&rows](int a, int b) { return std::pair(-rows[a].userStar, a) < std::pair(-rows[b].userStar, b); });
    std::vector<TeamChestRankList> sorted;
    for (const int index : order) {
        sorted.push_back(rows[index]);
    }
    return sorted;
}

}  // namespace

// The star race, team race, team chest and check-mate buttons, while online.
void FrizoLobby::SetEventButtons() {
    // Each button is set on or off by the event manager's rule for the current level, so this
    // needs no hiding beforehand.
    const int level = Level();
    const FrizoEventManager& events = Events();
    objStarRaceResultBtn->SetActive(events.CanProceedStarRace(level));
    objTeamRaceResultBtn->SetActive(events.CanProceedTeamRace(level));
    objTeamChestResultBtn->SetActive(events.CanProceedTeamChest(level));
    objCheckMateBtn->SetActive(events.CanProceedCheckMate(level));
}

// The treasure hunt's gift, while online.
void FrizoLobby::SetTreasureHuntButton() {
    const std::optional<EventFetchAllResponse>& data = Cached();
    const UserTreasurehunt& hunt = Player().userTreasureHunt;
    // The player's record must belong to the hunt that is running now. A record of another hunt
    // leaves the button as SetBadgeState set it, which is hidden.
    if (!data || !data->mstTreasureHunt || hunt.eventSeq != data->mstTreasureHunt->eventSeq) {
        return;
    }
    if (hunt.rewardCompleted.empty()) {
        LogError("!!!!");
        return;
    }
    // Only "N" shows the gift; once the reward is taken the button stays away, whatever the level.
    objTreasureHuntBtn->SetActive(Level() >= Player().constValue.UnlockedTreasurehuntLevel &&
                                  hunt.rewardCompleted == "N");
}

// While online: joins the league or greets the player in it; otherwise the league button's own rule. Says whether
// the league has taken the Home page over, in which case the what-is-next button is the league's to set.
bool FrizoLobby::SetLeagueButtons() {
    const FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    if (Cached() && league.bIsChampionsLeague) {
        // A player already enrolled is greeted at once. Otherwise the join request goes out first
        // and the league's look waits for its answer.
        if (Cached()->userChampsLeague) {
            InitializeChampionLeague();
        } else {
            Events().JoinChampionsLeague(Bind([this] { InitializeChampionLeague(); }));
        }
        // Returned even while the join is still on its way, so SetOnlineButtons leaves the
        // what-is-next button hidden in the meantime.
        return true;
    }
    // Also reached by a league player when no event data is cached. The league button shows then,
    // but the Home page keeps its look.
    objChampsResultBtn->SetActive(league.bIsChampionsLeague || allClear || league.bIsBeforePlay);
    return false;
}

void FrizoLobby::SetChampionsLeague() {
    const FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    // The level counts one past the last stage when all are done: with 500 stages, allClear
    // becomes true at level 501. OpenLevel and the what-is-next rules read the same field.
    allClear = Level() == Table<FrizoEpisodeTable>().GetLastStage() + 1;
    const bool isLeague = league.bIsChampionsLeague || allClear;
    objChampsResultBtn->SetActive(isLeague || league.bIsBeforePlay);
    objWhatIsNextBtn->SetActive(!isLeague);
    // The method can run many times in one visit, so the earlier background goes before a new one
    // is loaded; otherwise they would pile up.
    if (objAnimatedBg) {
        objAnimatedBg->Destroy();
    }
    objAnimatedBg =
        FrizoResourceManager::Instance()->LoadEpisodeBackground("bg_championsleague", kBackgroundOrder, "UI");
    // Loading may give nothing. The background is then not attached, and the plain sprite below
    // takes its place.
    if (objAnimatedBg) {
        objAnimatedBg->SetParent(spriteBG->GetNode());
    }
    // Just one of the two backgrounds shows: the sprite is off while the animated one exists and
    // on with the league's picture when it does not.
    spriteBG->SetEnabled(!objAnimatedBg);
    spriteBG->SetSprite(objAnimatedBg ? "" : "champions league_BG");
    // The league has a start button of its own, which replaces the usual one.
    objChamsStartBtn->SetActive(true);
    objStartBtn->SetActive(false);
    ChildReposition();
}

void FrizoLobby::InitializeChampionLeague() {
    const std::optional<EventFetchAllResponse>& data = Cached();
    if (!data || !data->mstChampsLeague) {
        return;
    }
    // The key carries the event's number, so each new league is greeted anew.
    const std::string key = Format(FrizoChampionsLeagueInfo::InitKey, data->mstChampsLeague->eventSeq);
    // A key that was never saved reads as true, which makes the first visit open the league's
    // popup. The Home page is not dressed for the league on that path; that happens on a later
    // call, once false has been saved under the key.
    if (FrizoSaveLocalUtil::GetValue(key, true)) {
        LogWarning("firstChampions");
        Screens()->OpenPopUpUI(eOutGamePopUpUIType_ChampionsLeague);
    } else {
        SetChampionsLeague();
    }
    ChildReposition();
}

void FrizoLobby::ShowChampionsLeagueResult() {
    const std::optional<EventFetchAllResponse>& data = Cached();
    // Results need both the running league and the player's own record in it. With either missing,
    // the tap is logged as inactive and ends in the coming-soon popup.
    if (!data || !data->mstChampsLeague || !data->userChampsLeague) {
        Screens()->OpenPopUpUI(eOutGamePopUpUIType_LevelComingSoon);
        FrizoFirebaseManager::LogCustomEvent("ChampionsLeague", {{"TouchInactive", 1}});
        return;
    }
    FrizoFirebaseManager::LogCustomEvent("ChampionsLeague", {{"TouchActive", 1}});
    StartRoutine(Network().ChampionsLeagueResultRequest(
        {data->mstChampsLeague->eventSeq}, Bind([](const ChampionsLeagueResultResponse& answer) {
            const auto option = std::make_shared<FrizoUIChampionsLeagueListOption>();
            option->userRank = answer.userRank;
            option->rankList = answer.rankList;
            Screens()->OpenPopUpUI(eOutGamePopUpUIType_ChampionsLeague_List, option);
        })));
}

void FrizoLobby::ShowStarRaceResult() {
    // Logged before the checks, so taps that lead nowhere are counted too.
    FrizoFirebaseManager::LogCustomEvent(
        "StarRace", {{std::string(TouchKey(OffersReward<StarRaceLobbyComponent>(objStarRaceResultBtn))), 6}});
    FrizoEventManager& events = Events();
    if (Level() < Player().constValue.UnlockedStarRaceLevel || !events.mstStarTournament) {
        return;
    }
    // The race is on but the player has no record in it, so there is no result to ask for and the
    // race's own popup opens.
    if (!events.userStarTournament) {
        Screens()->OpenPopUpUI(eOutGamePopUpUIType_StarRace);
        return;
    }
    // Copied for the callback, so the rank is saved under the race that was asked about even if
    // the events change before the answer comes.
    const int64_t eventSeq = events.mstStarTournament->eventSeq;
    StartRoutine(Network().StarRaceResultRequest(
        {eventSeq}, Bind([eventSeq](const StarRaceResultResponse& answer) {
            FrizoSaveLocalUtil::SaveValue(Format(FrizoEventManager::kStarRaceRankKey, eventSeq), answer.userRank);
            const auto option = std::make_shared<FrizoUIStarRaceListOption>();
            option->userRank = answer.userRank;
            option->rankList = answer.rankList;
            Screens()->OpenPopUpUI(eOutGamePopUpUIType_StarRace_List, option);
        })));
}

void FrizoLobby::ShowTeamRaceResult() {
    FrizoFirebaseManager::LogCustomEvent(
        "TeamRace", {{std::string(TouchKey(OffersReward<TeamRaceLobbyComponent>(objTeamRaceResultBtn))), 4}});
    if (Level() < Player().constValue.UnlockedTeamRaceLevel || !Cached() || !Cached()->mstTeamTournament) {
        return;
    }
    WithTeamData(Bind([this] {
        // Read again inside the callback, since WithTeamData may have fetched the events anew and
        // the checks made before it no longer hold.
        const std::optional<EventFetchAllResponse>& data = Cached();
        if (!data || !data->userTeamInfo || !data->mstTeamTournament) {
            return;
        }
        const int64_t eventSeq = data->mstTeamTournament->eventSeq;
        const std::string rankKey = Format(FrizoEventManager::kTeamRaceRankKey, eventSeq);
        // A rank of 0 means that none was saved for this race. A team of 9 without a saved rank
        // stops here, while a team of 9 that has one goes on to the results.
        if (FrizoSaveLocalUtil::GetValue(rankKey, 0) == 0 && data->userTeamInfo->memberCnt < kSmallestRacingTeam) {
            Screens()->OpenPopUpUI(eOutGamePopUpUIType_TeamRace);
            return;
        }
        const int64_t teamSeq = data->userTeamInfo->teamSeq;
        const auto onAnswer = [rankKey, teamSeq](const TeamRaceResultResponse& answer) {
            const auto mine = std::ranges::find(answer.rankList, teamSeq, &TeamRaceRankList::teamSeq);
            // A team that is not on the list or has no stars yet has nothing to show, so the
            // race's popup opens and no rank is saved.
            if (mine == answer.rankList.end() || mine->teamStar == 0) {
                Screens()->OpenPopUpUI(eOutGamePopUpUIType_TeamRace);
                return;
            }
            FrizoSaveLocalUtil::SaveValue(rankKey, answer.teamRank);
            const auto option = std::make_shared<FrizoUITeamRaceListOption>();
            option->teamRank = answer.teamRank;
            option->rankList = answer.rankList;
            option->teamMemberRankList = answer.teamMemberRankList;
            Screens()->OpenPopUpUI(eOutGamePopUpUIType_TeamRace_Tab, option);
        };
        // The server may know of a smaller team than the cached data does. The events are fetched
        // again before the popup opens, so that it does not work from the old member count. Other
        // errors do nothing here.
        const auto onFailure = [](ErrorType code) {
            if (code == ErrorType::LACK_OF_TEAM_MEMBERS) {
                Events().RefreshFetchAll([] { Screens()->OpenPopUpUI(eOutGamePopUpUIType_TeamRace); });
            }
        };
        StartRoutine(Network().TeamRaceResultRequest({eventSeq}, Bind(onAnswer), Bind(onFailure)));
    }));
}

void FrizoLobby::ShowTeamChestResult() {
    if (Level() < Player().constValue.UnlockedTeamChestLevel) {
        return;
    }
    // The lesson that lifted this button ends with its tap.
    const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I();
    // Reads the flag and clears it in one step, so a second tap does not end the lesson again.
    if (tutorials && std::exchange(tutorials->bisZubkinsPartyTutoOn, false)) {
        FinishLesson(eOutGameTutorialType_TEAMCHEST);
    }
    FrizoFirebaseManager::LogCustomEvent(
        "ZubkinsParty", {{std::string(TouchKey(OffersReward<TeamChestLobbyComponent>(objTeamChestResultBtn))), 5}});
    const bool hasEventTeam = Cached() && Cached()->userTeamInfo;
    // Caught here because WithTeamData would do nothing for a player without a team, and the tap
    // would go unanswered.
    if (!hasEventTeam && !HasMyTeam()) {
        Screens()->OpenPopUpUI(eOutGamePopUpUIType_ZubkinsParty);
        return;
    }
    // Only one side knows the team. This is just logged, as the refresh in WithTeamData is what
    // tries to bring the two together.
    if (!HasMyTeam()) {
        LogError("FrizoInteractionManager.Instance.myTeam == null");
    } else if (!hasEventTeam) {
        LogError("FrizoEventManager.Instance.cachedData.userTeamInfo == null");
    }
    WithTeamData(Bind([this] {
        const std::optional<EventFetchAllResponse>& data = Cached();
        // Checks everything again after a possible refresh. A player whose team is gone or who is
        // still waiting to join gets the party's popup, the same as one without a team.
        if (!data || !data->userTeamInfo || !HasMyTeam() || IsWaitingToJoin() || !data->mstTeamChest) {
            Screens()->OpenPopUpUI(eOutGamePopUpUIType_ZubkinsParty);
            return;
        }
        const int64_t eventSeq = data->mstTeamChest->eventSeq;
        // Takes the answer by value because it may correct the target below; the answer handed to
        // the callback is constant.
        const auto open = [eventSeq](TeamChestResultResponse answer) {
            // A target of 0 is replaced by 250 before the list sees it.
            if (answer.targetStar == 0) {
                LogError("TeamChestResultRespose (targetStar == 0)");
                answer.targetStar = kDefaultTargetStar;
            }
            FrizoSaveLocalUtil::SaveValue(Format(FrizoEventManager::kTeamChestCompletedKey, eventSeq),
                                          answer.completed);
            const auto option = std::make_shared<FrizoUIZubkinsPartyListOption>();
            option->teamStar = answer.teamStar;
            // An answer without team information gives the list an empty record, so the popup need
            // not handle a missing one.
            option->teamInfo = answer.teamInfo.value_or(TeamChestInfo());
            option->targetStar = answer.targetStar;
            option->completed = answer.completed;
            // The answer's own order is not relied on; the list gets the members by stars.
            option->rankList = ByStars(answer.rankList);
            Screens()->OpenPopUpUI(eOutGamePopUpUIType_ZubkinsParty_List, option);
        };
        const auto onAnswer = [open](const std::optional<TeamChestResultResponse>& answer) {
            if (!answer) {
                return;
            }
            // Without the player's team chest data the events are fetched first and the list opens
            // afterwards, whether or not that data has arrived.
            if (!Cached() || !Cached()->teamChestUserData) {
                LogError("FrizoEventManager.Instance.cachedData.teamChestUserData == null");
                // The answer is copied into the callback, as the reference may no longer be valid
                // when the fetch ends.
                Events().RefreshFetchAll([open, copy = *answer] { open(copy); });
                return;
            }
            open(*answer);
        };
        StartRoutine(Network().TeamChestResultRequest({eventSeq}, Bind(onAnswer)));
    }));
}

void FrizoLobby::OnClickCheckMate() {
    Screens()->OpenSubUI(eOutGameSubUIType_Ready_Checkmate);
    FrizoFirebaseManager::LogCustomEvent("CheckMate", {{"Touch", 10}});
}

void FrizoLobby::OnClickZublinasGift() {
    const Handle<TreasureHuntLobbyComponent> gift =
        objTreasureHuntBtn ? objTreasureHuntBtn->GetComponent<TreasureHuntLobbyComponent>() : nullptr;
    // Affects only the key the tap is logged under. The popup opens with an empty gauge, and
    // without the component, just the same.
    const bool isFull = gift && gift->IsGaugeFull();
    Screens()->OpenPopUpUI(eOutGamePopUpUIType_ZublinaGift);
    FrizoFirebaseManager::LogCustomEvent("ZublinaGift", {{std::string(TouchKey(isFull)), 8}});
}

// The lesson's lobby step ends here; its flag stays up for the popup, which plays the lesson's next steps.
void FrizoLobby::OnClickCrownRush() {
    const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I();
    // The flag is read but not cleared, unlike the team chest's, because the popup still needs it.
    if (tutorials && tutorials->bisCrownRushLobbyTutoOn) {
        FinishLesson(eOutGameTutorialType_CROWNRUSH);
    }
    Screens()->OpenPopUpUI(eOutGamePopUpUIType_CrownRush);
    FrizoFirebaseManager::LogCustomEvent("CrownRush", {{"Touch", 11}});
}

}  // namespace frizo
