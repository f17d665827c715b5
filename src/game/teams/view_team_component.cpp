/*
 * Keeps a button level with a picked row and, on a click, fetches the team's info and then its
 * members before opening the team popup with both. Set supplies the team, the row and the callback
 * handed to the popup; LateUpdate then either follows the row or hides the button.
 */
#include "game/teams/view_team_component.h"

#include "engine/ui/scroll_view.h"
#include "game/screens/ui_manager.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/team_info_popup.h"

namespace frizo {
namespace {

constexpr float kLiftAboveRow = 0.05f;  // World units.

}  // namespace

COMPONENT(ViewTeamComponent) {
    FIELDS(UIScroll);
    HANDLERS(OnClick, OnHide);
}

void ViewTeamComponent::Set(int64_t team, Handle<Node> row, std::function<void()> onClosed) {
    teamSeq = team;
    parent = row;
    callback = std::move(onClosed);
    FollowRow();
}

void ViewTeamComponent::LateUpdate() {
    if (UIScroll->IsDragging() || !parent) {
        OnHide();
    } else {
        FollowRow();
    }
}

void ViewTeamComponent::FollowRow() {
    // Only the height comes from the row, the button keeps its own x: a row at y 2.0 puts it at
    // 2.05.
    GetNode().SetWorldPosition({GetNode().WorldPosition().x, parent->WorldPosition().y + kLiftAboveRow});
}

void ViewTeamComponent::OnClick() {
    FrizoInteractionManager::Instance()->GetTeamInfo(
        teamSeq, Bind([this](const TeamInfoResponse& info) {
            // Copies `info`, because the members arrive in a later callback than the one that was
            // lent the reference.
            const auto show = [this, info](const TeamMembersResponse& members) { ShowTeam(info, members); };
            FrizoInteractionManager::Instance()->GetTeamMemberInfo(teamSeq, Bind(show));
        }));
}

void ViewTeamComponent::ShowTeam(const TeamInfoResponse& info, const TeamMembersResponse& members) {
    OnHide();
    auto option = std::make_shared<FrizoUITeamInfoPopUpOption>();
    option->teamSeq = teamSeq;
    option->info = info;
    option->members = members;
    option->callback = callback;
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Team_Info, option);
}

}  // namespace frizo
