#include "game/teams/team_display.h"

#include "engine/draw/label.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/tables/filter_table.h"
#include "game/player/user_info.h"
#include "game/server/network_manager.h"

namespace frizo {

constexpr int kMaxMembers = 50;

std::string TeamBadgeSprite(int badge) {
    return Format("team_icon_badge{0}", badge);
}

std::string MemberCountText(int count) {
    return Format("{0}/" + std::to_string(kMaxMembers), count);
}

std::string TeamTypeText(const std::string& type) {
    return Localized(OutGame, type == "O" ? "Team_Create_TeamType_Open" : "Team_Create_TeamType_Closed");
}

void ShowRank(int64_t rank, const std::vector<Handle<Node>>& marks, Handle<Node> other, Handle<Label> otherLabel) {
    for (size_t i = 0; i < marks.size(); ++i) {
        marks[i]->SetActive(rank == static_cast<int64_t>(i) + 1);
    }
    const bool isOther = rank < 1 || rank > static_cast<int64_t>(marks.size());
    other->SetActive(isOther);
    if (isOther) {
        otherLabel->SetText(std::to_string(rank));
    }
}

int PlayerLevel() {
    return Player().StageInfo.nLastStageID;
}

bool IsPlayer(int64_t userSeq) {
    return userSeq == Network().userSeq;
}

bool IsSafeText(std::string_view text) {
    return Table<FrizoFilterTable>().IsSafeString(text);
}

}  // namespace frizo
