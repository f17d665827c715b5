/*
 * Holds the player's team, its chat, the unsent message and the leaderboard, and sends the team
 * requests through the network manager. Each login fetches the team and then its chat, with the
 * leaderboard alongside. Most team calls take the team's number from myTeam, so GetMyTeam has to
 * succeed before they send anything. Answers to chat actions do not edit the stored list: they
 * raise chatChanged, and GetChatList brings the new one. Hearts given to teammates are noted
 * before the request and paid or forgotten by its answer.
 */
#include "game/teams/interaction_manager.h"

#include "game/foundation/save/cryp_player_prefs.h"
#include "game/player/user_info.h"
#include "game/server/callback_rules.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/startup/sign_in/facebook_manager.h"
#include "game/startup/sign_in/platform_adapter.h"
#include "game/teams/team_help.h"
#include "game/teams/team_price.h"

namespace frizo {
namespace {

// An answer that has come but carries no teamInfo means that the player is in no team.
bool HasTeam(const std::optional<TeamInfoDetailResponse>& detail) {
    return detail && detail->teamInfo;
}

// The result points into the given detail and lasts no longer than it does. Null when the player
// is not among the members.
const MemberData* FindOwnRow(const TeamInfoDetailResponse& detail) {
    const auto row = std::ranges::find(detail.members, Network().userSeq, &MemberData::userSeq);
    return row == detail.members.end() ? nullptr : &*row;
}

std::vector<std::string> FriendIds() {
    // Friends' ids come from Facebook, so a player on another platform sends an empty list.
    if (FrizoConnectionState::CurrentPlatform() != eLoginPlatform::facebook) {
        return {};
    }
    return FrizoFacebookManager::Instance()->ALLIDs();
}

}  // namespace

COMPONENT(FrizoInteractionManager) {}

void FrizoInteractionManager::Awake() {
    FrizoPlatformAdapter::OnLoggedIn().Add(this, [self = Handle<FrizoInteractionManager>(this)] {
        // The chat waits for the team, because GetChatList needs its number; the leaderboard does
        // not, and is asked for at once.
        self->GetMyTeam([self](const std::optional<TeamInfoDetailResponse>& detail) {
            if (detail) {
                self->GetChatList();
            }
        });
        self->LoadLeaderboard();
    });
}

// Puts the team's number before the given arguments and an empty failure callback after them.
// Without a team it does nothing, and the caller is not told.
template <class Call, class... Arguments>
void FrizoInteractionManager::CallForMyTeam(Call call, const Arguments&... arguments) {
    if (myTeam) {
        StartRoutine((Network().*call)(myTeam->teamData().teamSeq, arguments..., OnFailure()));
    }
}

// As CallForMyTeam, for callers that want to hear of a failure. Without a team, onFailure runs at
// once, before this returns, and no request is sent.
template <class Call, class... Arguments>
void FrizoInteractionManager::CallForMyTeamOr(OnFailure onFailure, Call call, const Arguments&... arguments) {
    if (myTeam) {
        StartRoutine((Network().*call)(myTeam->teamData().teamSeq, arguments..., BindFailure(onFailure)));
    } else {
        CallIfSet(onFailure, ErrorType::JOINED_TEAM_NOT_FOUND);
    }
}

// An empty callback stays empty, so that the network manager knows that nobody listens.
OnFailure FrizoInteractionManager::BindFailure(OnFailure onFailure) const {
    return onFailure ? OnFailure(Bind(std::move(onFailure))) : OnFailure();
}

void FrizoInteractionManager::GetMyTeam(OnData<TeamInfoDetailResponse> callback) {
    LogDebug("Get My Team");
    const auto onAnswer = [this, callback](const std::optional<TeamInfoDetailResponse>& answer, ErrorType code) {
        const bool failed = code != ErrorType::SUCCESS;
        // A failed fetch and a player without a team both give an empty detail; isMyTeamUnknown is
        // what tells them apart.
        const auto detail = !failed && HasTeam(answer) ? answer : std::nullopt;
        SetMyTeam(detail);
        // Comes after SetMyTeam, since it compares the kept message with the team now held.
        if (!failed) {
            ForgetUnsentChatOfAnotherTeam();
        }
        // Both flags are set before the event and the callback, so that listeners read the new
        // state. isTeamInitialized means that a fetch has been answered, even if it failed.
        isMyTeamUnknown = failed;
        isTeamInitialized = true;
        if (failed) {
            myTeamUnknown.Raise();
        }
        CallIfSet(callback, detail);
    };
    StartRoutine(Network().GetTeamInfoDetail(Bind(onAnswer)));
}

// A message kept for one team never opens in the field of the next, as after a kick and a join elsewhere; a fetch that
// failed tells nothing of the team, so it keeps the message.
void FrizoInteractionManager::ForgetUnsentChatOfAnotherTeam() {
    // A message kept for team 7 survives a fetch that finds team 7, and is dropped when the fetch
    // finds team 9 or none.
    if (!myTeam || myTeam->teamData().teamSeq != unsentChatTeamSeq) {
        unsentChat.clear();
    }
}

void FrizoInteractionManager::SetMyTeam(const std::optional<TeamInfoDetailResponse>& detail) {
    if (!detail) {
        myTeam.reset();
        return;
    }
    const MemberData* ownRow = FindOwnRow(*detail);
    // Without an own row allowJoin is empty, which counts neither as waiting ("N") nor as accepted
    // ("Y").
    myTeam = FrizoTeam{*detail, ownRow ? ownRow->allowJoin : ""};
    SettleTeamPrice(*detail, Network().userSeq);
}

// Compares a fresh answer with the team held here and leaves myTeam as it is. It hands back the
// routine unstarted, so the caller has to run it.
Routine FrizoInteractionManager::CheckIfTeamStateChanged(std::function<void(bool)> callback) {
    const auto onAnswer = [this, callback](const std::optional<TeamInfoDetailResponse>& answer, ErrorType code) {
        if (code != ErrorType::SUCCESS) {
            CallIfSet(callback, false);
        } else if (!HasTeam(answer)) {
            // Having no team on the server is a change if one is still held here, as after a kick,
            // and none if the player had no team before.
            CallIfSet(callback, myTeam.has_value());
        } else if (IsAcceptedIn(*answer)) {
            CallIfSet(callback, true);
        }
    };
    return Network().GetTeamInfoDetail(Bind(onAnswer));
}

bool FrizoInteractionManager::IsAcceptedIn(const TeamInfoDetailResponse& detail) const {
    // Waiting means a held team of type "C" with allowJoin "N". Tested first below, it also guards
    // the use of myTeam there.
    const bool wasWaiting = myTeam && myTeam->teamData().type == "C" && myTeam->allowJoin == "N";
    const MemberData* ownRow = FindOwnRow(detail);
    // The row must be for the same team: "N" in team 7 followed by "Y" in team 7 is an acceptance,
    // while "Y" in team 9 is not.
    return wasWaiting && ownRow && ownRow->teamSeq == myTeam->teamData().teamSeq && ownRow->allowJoin == "Y";
}

void FrizoInteractionManager::GetRecommendList(OnSuccess<TeamRecommendResponse> callback) {
    StartRoutine(Network().GetRecommendList(std::move(callback)));
}

void FrizoInteractionManager::CreateTeam(const TeamCreateParam& parameter, OnSuccess<TeamCreateResponse> callback) {
    // The answer does not touch myTeam, and the same holds for JoinTeam and EditTeam: GetMyTeam
    // has to run for the change to show here.
    StartRoutine(Network().CreateTeam(parameter, std::move(callback)));
}

void FrizoInteractionManager::SearchTeam(const std::string& name, OnSuccess<TeamSearchResponse> callback) {
    // An empty name sends no request, and the callback does not run.
    if (!name.empty()) {
        StartRoutine(Network().SearchTeam(name, std::move(callback)));
    }
}

void FrizoInteractionManager::GetTeamInfo(int64_t teamSeq, OnSuccess<TeamInfoResponse> callback, OnFailure onFailure) {
    StartRoutine(Network().GetTeamInfo(teamSeq, std::move(callback), BindFailure(std::move(onFailure))));
}

void FrizoInteractionManager::GetTeamMemberInfo(int64_t teamSeq, OnSuccess<TeamMembersResponse> callback,
                                                OnFailure onFailure) {
    StartRoutine(Network().GetMemberInfo(teamSeq, std::move(callback), BindFailure(std::move(onFailure))));
}

void FrizoInteractionManager::JoinTeam(int64_t teamSeq, OnDataAndCode<TeamJoinResponse> callback) {
    StartRoutine(Network().JoinTeam(teamSeq, std::move(callback)));
}

void FrizoInteractionManager::LeaveTeam(OnDone callback, OnFailure onFailure) {
    CallForMyTeamOr(std::move(onFailure), &FrizoNetworkManager::LeaveTeam,
                    Bind([this, callback](const TeamLeaveResponse&) {
                        // Cleared on the server's yes alone, so a refused leave keeps the team and
                        // its chat. The callback comes last and finds the player without a team.
                        myTeam.reset();
                        // After leaving it is certain that there is no team, even if the last
                        // fetch had failed.
                        isMyTeamUnknown = false;
                        teamChatList.clear();
                        unsentChat.clear();
                        CallIfSet(callback);
                    }));
}

void FrizoInteractionManager::GetChatList(OnSuccess<TeamChatListResponse> callback, OnFailure onFailure) {
    CallForMyTeamOr(std::move(onFailure), &FrizoNetworkManager::GetChatList,
                    Bind([this, callback](TeamChatListResponse answer) {
                        // Turned round once, before the copy is stored, so the list kept here and
                        // the one given to the callback have the same order: 3, 2, 1 becomes 1, 2,
                        // 3.
                        std::ranges::reverse(answer.chatList);
                        teamChatList = answer.chatList;
                        // Stops a settling that still waits from an earlier list, so that no two
                        // of them work on the same helps.
                        StopRoutine(helpSettling);
                        helpSettling = StartRoutine(SettleHelpsOnceLoaded());
                        CallIfSet(callback, answer);
                    }));
}

Routine FrizoInteractionManager::SettleHelpsOnceLoaded() {
    // The chat can arrive before the player's record has loaded, and settling has to wait for it.
    // The list is read after the wait, so it is the latest one.
    co_await Until([] { return Player().isInitialized; });
    SettleHelps(teamChatList, Network().userSeq);
}

void FrizoInteractionManager::EditTeam(const std::string& description, int reqLv, const std::string& type,
                                       OnDone callback) {
    CallForMyTeam(&FrizoNetworkManager::EditTeam, description, reqLv, type, callback);
}

void FrizoInteractionManager::AllowJoin(int64_t targetUserSeq, const std::string& msgSeq, OnDone callback) {
    AnswerJoinRequest(TeamTransactionType::AllowJoin, targetUserSeq, msgSeq, std::move(callback));
}

void FrizoInteractionManager::RejectJoin(int64_t targetUserSeq, const std::string& msgSeq, OnDone callback) {
    AnswerJoinRequest(TeamTransactionType::RejectJoin, targetUserSeq, msgSeq, std::move(callback));
}

// Unlike Transact, it also sends the number of the chat message that carried the request. Without
// a team nothing is sent, and the callback does not run.
void FrizoInteractionManager::AnswerJoinRequest(TeamTransactionType type, int64_t targetUserSeq,
                                                const std::string& msgSeq, OnDone callback) {
    if (myTeam) {
        StartRoutine(Network().MakeTransation(type, myTeam->teamData().teamSeq, targetUserSeq, msgSeq, callback));
    }
}

void FrizoInteractionManager::PromoteMember(int64_t targetUserSeq, OnDone callback) {
    Transact(TeamTransactionType::Promote, targetUserSeq, std::move(callback));
}

void FrizoInteractionManager::DemoteMember(int64_t targetUserSeq, OnDone callback) {
    Transact(TeamTransactionType::Demote, targetUserSeq, std::move(callback));
}

void FrizoInteractionManager::KickMember(int64_t targetUserSeq, OnDone callback) {
    Transact(TeamTransactionType::Kick, targetUserSeq, std::move(callback));
}

// Shared by promote, demote and kick, which differ in the type alone. The members held in myTeam
// are not changed by the answer.
void FrizoInteractionManager::Transact(TeamTransactionType type, int64_t targetUserSeq, OnDone callback) {
    if (myTeam) {
        StartRoutine(Network().MakeTransation(type, myTeam->teamData().teamSeq, targetUserSeq, callback));
    }
}

void FrizoInteractionManager::SendChat(const std::string& message, OnFailure onRefused) {
    // Also runs when there is no team, through CallForMyTeamOr, and then keeps the message under
    // team number 0. It is stored before onRefused is called, so the listener can already read it
    // back.
    const auto keep = [this, message, onRefused](ErrorType why) {
        unsentChat = message;
        unsentChatTeamSeq = myTeam ? myTeam->teamData().teamSeq : 0;
        CallIfSet(onRefused, why);
    };
    CallForMyTeamOr(keep, &FrizoNetworkManager::SendChat, message,
                    Bind([this](const TeamSendChatResponse&) { chatChanged.Raise(); }));
}

void FrizoInteractionManager::AskHeart() {
    CallForMyTeam(&FrizoNetworkManager::AskHeart, Bind([this](const TeamAskHeartResponse&) { chatChanged.Raise(); }));
}

// The answer runs on this manager, so the help is paid also when the chat has gone. Without an answer the server may
// have counted the help, which the next chat list settles; a refusal that it was given before means it was counted.
void FrizoInteractionManager::AcceptHelpHeart(int64_t msgSeq, OnDone callback) {
    if (!myTeam) {
        return;
    }
    // Noted before the request goes out, so that the help is on record even if no answer comes.
    NoteHelpDue(msgSeq);
    const auto onAnswer = [msgSeq, callback] {
        CallIfSet(callback);
        PayHelp(msgSeq);
    };
    const auto onFailure = [msgSeq](ErrorType code) {
        // For message 42, a yes or an "already helped" pays it, a lost connection leaves it noted,
        // and any other code drops the note.
        if (code == ErrorType::ASK_HEART_ALREADY_HELPED) {
            PayHelp(msgSeq);
        } else if (code != ErrorType::REACHABILITY) {
            ForgetHelp(msgSeq);
        }
    };
    StartRoutine(Network().AcceptHelpHeart(myTeam->teamData().teamSeq, msgSeq, Bind(onAnswer), Bind(onFailure)));
}

void FrizoInteractionManager::BlockChat(int64_t msgSeq) {
    CallForMyTeam(&FrizoNetworkManager::BlockChat, msgSeq, Bind([this] { chatChanged.Raise(); }));
}

void FrizoInteractionManager::LoadLeaderboard(OnDone callback, OnFailure onFailure) {
    // Offline the last stored board stands in. If nothing is stored or it can't be parsed, the
    // board is empty; either way this counts as done and onFailure stays silent.
    if (FrizoConnectionState::IsAirplaneMode()) {
        const std::string stored = CrypPlayerPrefs::GetString(LEADERBOARD_KEY);
        leaderboard = FromJson<FrizoLeaderboard>(stored).value_or(FrizoLeaderboard());
        CallIfSet(callback);
        return;
    }
    const auto onAnswer = [this, callback](const LeaderboardResponse& answer) {
        leaderboard = answer;
        // Stored on each good answer for the offline case above. A failed request leaves both the
        // board and its stored copy as they were.
        CrypPlayerPrefs::SetString(LEADERBOARD_KEY, ToJson(answer));
        CallIfSet(callback);
    };
    StartRoutine(Network().GetLeaderBoard(Bind(onAnswer), FriendIds(), BindFailure(std::move(onFailure))));
}

}  // namespace frizo
