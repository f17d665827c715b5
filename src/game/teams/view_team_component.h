#pragma once

#include <functional>

#include "game/foundation/prelude.h"
#include "game/server/records/team_records.h"

namespace engine {
class ScrollView;
}

namespace frizo {

// The "view team" button that floats over the picked row of a ranking, until the list is dragged.
class ViewTeamComponent : public Component {
  public:
    static void Describe(Schema<ViewTeamComponent>& schema);

    // `onClosed` runs when the team's popup closes.
    void Set(int64_t team, Handle<Node> row, std::function<void()> onClosed);
    void OnClick();
    void OnHide() { GetNode().SetActive(false); }

    void LateUpdate() override;

  private:
    void FollowRow();
    void ShowTeam(const TeamInfoResponse& info, const TeamMembersResponse& members);

    Handle<ScrollView> UIScroll;
    int64_t teamSeq = 0;
    std::function<void()> callback;
    Handle<Node> parent;
};

}  // namespace frizo
