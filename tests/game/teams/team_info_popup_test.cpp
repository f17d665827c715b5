#include "game/teams/team_info_popup.h"

#include "../lobby/outgame_test.h"
#include "engine/draw/sprite.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/team_popups.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

constexpr int kTeamLevel = 50;

class TeamTypeTest : public WithOutGameScene<OnlineGameTest> {
  protected:
    std::string TypeIcon() {
        const Handle<Node> icon = ui->CurPopUpUI->GetNode().Find("Dialog/Frame/Summary/Stats/Type/Icon");
        return icon ? icon->GetComponent<Sprite>()->SpriteName() : "";
    }
};

// The padlock beside a team's type is open for an open team and shut for a closed one, whichever team the popup
// showed before, in the info popup of any team and in the popup of the player's own.
TEST_F(TeamTypeTest, ThePadlockMatchesTheType) {
    Player().nickname = "Tester";
    OpenLobby(kTeamLevel);
    struct Case {
        const char* type;
        const char* icon;
    };
    for (const Case& shown : {Case{"C", "icon_lock"}, Case{"O", "icon_lock_open"}, Case{"C", "icon_lock"}}) {
        SCOPED_TRACE(shown.type);
        TeamInfoData team{.name = "Ours", .teamSeq = 1, .badge = 1, .type = shown.type};
        auto info = std::make_shared<FrizoUITeamInfoPopUpOption>();
        info->teamSeq = team.teamSeq;
        info->info.teamInfo = team;
        ui->OpenPopUpUI(eOutGamePopUpUIType_Team_Info, info);
        EXPECT_EQ(TypeIcon(), shown.icon);
        ui->ClosePopUpUI(nullptr, false);
        OpenMyTeamPopUp(team);
        EXPECT_EQ(TypeIcon(), shown.icon);
        ui->ClosePopUpUI(nullptr, false);
    }
}

}  // namespace
}  // namespace frizo
