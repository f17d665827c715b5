#include "game/server/records/team_records.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {

// No team exists, and none can be founded.
static void AddTeamHandlers(Backend& backend) {
    using enum FrizoAPI;
    backend.On(TeamRecommend, AnswerEmpty<TeamRecommendResponse>);
    backend.On(TeamSearch, AnswerEmpty<TeamSearchResponse>);
    backend.On(TeamInfoDetail, AnswerEmpty<TeamInfoDetailResponse>);
    backend.On(TeamInfo, AnswerEmpty<TeamInfoResponse>);
    backend.On(TeamMembers, AnswerEmpty<TeamMembersResponse>);
    backend.On(TeamChatList, AnswerEmpty<TeamChatListResponse>);
    backend.On(LeaderboardFetch, AnswerEmpty<LeaderboardResponse>);
    backend.On(TeamCreate, Refuse<ErrorType::DO_NOT_HAVE_PERMISSION>);
    for (const FrizoAPI api : {TeamLeave, TeamJoin, TeamAllow, TeamReject, TeamPromote, TeamDemote, TeamKick,
                               TeamChatSend, TeamChatAskHeart, TeamChatAcceptHeart, TeamBlockChat, TeamEdit}) {
        backend.On(api, Refuse<ErrorType::TEAM_NOT_FOUND>);
    }
}

const Backend::Feature kTeamFeature{"", AddTeamHandlers};

}  // namespace frizo::local_server
