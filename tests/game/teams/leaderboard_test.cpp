#include "game/teams/leaderboard.h"

#include "../lobby/outgame_test.h"
#include "engine/input/collider.h"
#include "engine/input/raycast.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using TabType = FrizoUILeaderboard::LeaderboardTabType;

constexpr int kTeamLevel = 50;
// Where the button is probed, as shares of its size from its centre.
constexpr float kProbes[] = {-0.45f, 0, 0.45f};

class LeaderboardTest : public WithOutGameScene<OnlineGameTest> {};

// The team button that a row opens lies over the row next to it, below in the upper half of the list and above
// further down; all of it shows and takes the finger, in front of that row, in the players' and the teams' lists.
TEST_F(LeaderboardTest, ARowsTeamButtonLiesOverTheNextRows) {
    Player().nickname = "Tester";
    OpenLobby(kTeamLevel).MoveTap(FrizoLobby::kLeaderboardTab);
    Settle();
    FrizoUILeaderboard& board = *FrizoUILeaderboard::Instance();
    for (const auto& [tab, list] : {std::pair(TabType::Players, "Players"), std::pair(TabType::Teams, "Teams")}) {
        SCOPED_TRACE(list);
        board.LoadLeaderboard(tab, true, true);
        runtime.StepFor(3);
        const Handle<Node> rows = board.GetNode().Find(std::string("Window/Mask/") + list + "/Rows");
        ASSERT_GE(rows->ChildCount(), 5);
        for (const int index : {0, 1, 3}) {
            FrizoUILeaderboardUnit& row = *rows->Child(index).GetComponent<FrizoUILeaderboardUnit>();
            ASSERT_NE(row.teamSeq, 0);
            row.OnClickUnit();
            runtime.Step();
            const Handle<Node> top = row.GetNode().Find("ViewTeam/Top");
            const Handle<Node> shown = top->IsActiveInTree() ? top : row.GetNode().Find("ViewTeam/Bottom");
            const Collider& button = *shown->GetComponentInChildren<Collider>();
            const Rect box = button.Box();
            for (const float y : kProbes) {
                for (const float x : kProbes) {
                    const Handle<Collider> hit =
                        RaycastUi(button.GetNode().ToWorld(box.Centre() + box.Size() * Vec2(x, y)));
                    EXPECT_EQ(hit ? hit->GetNode().Path() : "nothing", button.GetNode().Path())
                        << "row " << index + 1 << " at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace frizo
