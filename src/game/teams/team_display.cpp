/*
 * Turns team and player values into what the team screens show, and adjusts whole screens by
 * walking their nodes. The text helpers build strings and sprite names, while ShowTeamType and
 * ShowRank write straight to the widgets they are handed. FloatOverRows, WireDragRouters and
 * KeepAboveLobbyBar search a tree with its inactive nodes included, so parts that are switched on
 * later are already prepared. Nothing is stored here: the level and the user's number are read
 * from Player() and Network() at each call.
 */
#include "game/teams/team_display.h"

#include "engine/draw/drawable.h"
#include "engine/draw/label.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/ui/anchor.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/tables/filter_table.h"
#include "game/player/user_info.h"
#include "game/server/network_manager.h"
#include "game/teams/nickname/drag_controller.h"

namespace frizo {

constexpr int kMaxMembers = 50;
// In front of the rows of a list, whose parts keep the depth 0.
constexpr int kOverRowsDepth = 10;
// How high the lobby's tab bar reaches at the design's width, with the raised tab.
constexpr float kLobbyBarReach = 150;

std::string TeamBadgeSprite(int badge) {
    return Format("team_icon_badge{0}", badge);
}

std::string MemberCountText(int count) {
    // The maximum is joined into the pattern before Format fills in the count, so 7 members give
    // "7/50".
    return Format("{0}/" + std::to_string(kMaxMembers), count);
}

std::string TeamTypeText(const std::string& type) {
    // Any value but "O" reads as closed, here and for the padlock in ShowTeamType.
    return Localized(OutGame, type == "O" ? "Team_Create_TeamType_Open" : "Team_Create_TeamType_Closed");
}

void ShowTeamType(const std::string& type, Label& text, Sprite& icon) {
    text.SetText(TeamTypeText(type));
    icon.SetSprite(type == "O" ? "icon_lock_open" : "icon_lock");
}

void FloatOverRows(Node& part) {
    for (const Handle<Drawable>& drawable : part.GetComponentsInChildren<Drawable>(Inactive::Include)) {
        drawable->depth = kOverRowsDepth;
    }
}

void ShowRank(int64_t rank, const std::vector<Handle<Node>>& marks, Handle<Node> other, Handle<Label> otherLabel) {
    for (size_t i = 0; i < marks.size(); ++i) {
        marks[i]->SetActive(rank == static_cast<int64_t>(i) + 1);
    }
    // With three marks, rank 4 turns them all off and shows "4"; a rank of 0 also lands here and
    // shows "0".
    const bool isOther = rank < 1 || rank > static_cast<int64_t>(marks.size());
    other->SetActive(isOther);
    if (isOther) {
        otherLabel->SetText(std::to_string(rank));
    }
}

std::string ShownName(const std::string& nickname) {
    return nickname.empty() ? Localized(OutGame, "Leaderboard_NoName") : nickname;
}

int PlayerLevel() {
    return Player().StageInfo.nLastStageID;
}

bool IsPlayer(int64_t userSeq) {
    return userSeq == Network().userSeq;
}

void WireDragRouters(Node& screen, std::function<void()> onClick) {
    // The search starts at the parent, so a scroll view on the screen's own node is not taken for
    // the pager.
    const Handle<Node> page = screen.Parent();
    const Handle<ScrollView> pager = page ? page->GetComponentInParent<ScrollView>() : nullptr;
    for (const Handle<FrizoUIDragController>& router :
         screen.GetComponentsInChildren<FrizoUIDragController>(Inactive::Include)) {
        router->OnClickEvent = onClick;
        router->mainUIScroll = pager;
        if (const Handle<ScrollView> list = router->GetNode().GetComponent<ScrollView>()) {
            router->panelUIScroll = list;
        }
    }
}

void KeepAboveLobbyBar(Node& screen) {
    const float widening = Screen::LayoutSize().x / Screen::kDesignSize.x;
    if (widening <= 1) {
        return;
    }
    // A layout 1.2 times the design's width lifts by 150 * 0.2 = 30. The lift is added to the
    // present offsets, so a second call on the same screen would raise it again.
    const float lift = kLobbyBarReach * (widening - 1);
    for (const Handle<Anchor>& anchor : screen.GetComponentsInChildren<Anchor>(Inactive::Include)) {
        if (anchor->side == Pivot::Bottom) {
            anchor->offset.y += lift;
        }
        // A stretched part whose bottom is 0 keeps reaching down to the edge.
        if (anchor->stretch != Anchor::Stretch::None && anchor->bottom > 0) {
            anchor->bottom += lift;
        }
        if (anchor->GetNode().IsActiveInTree()) {
            anchor->Apply();
        }
    }
}

bool IsSafeText(std::string_view text) {
    return Table<FrizoFilterTable>().IsSafeString(text);
}

}  // namespace frizo
