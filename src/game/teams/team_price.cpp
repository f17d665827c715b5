#include "game/teams/team_price.h"

#include "engine/text/strings.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"

namespace frizo {
namespace {

constexpr const char* kPriceDueKey = "TEAM_PRICE_DUE";

}  // namespace

// As the server keeps it.
void NoteTeamPriceDue(std::string_view teamName) {
    FrizoSaveLocalUtil::SaveValue(kPriceDueKey, engine::Trim(teamName));
}

void PayTeamPrice() {
    FrizoSaveLocalUtil::DeleteKey(kPriceDueKey);
    Player().GoodsInfo.ConsumeGoods(eGoodsType_GOLD, kTeamPrice, "Create Team");
    FrizoUserInfoManager::Instance()->SyncData();
}

// Not before the player's record is loaded and merged with the server's copy, which would put the gold back; a later
// look at the team pays it.
void SettleTeamPrice(const TeamInfoDetailResponse& detail, int64_t userSeq) {
    const std::string due = FrizoSaveLocalUtil::GetValue(kPriceDueKey, "");
    if (!due.empty() && Player().isInitialized && detail.teamInfo && detail.teamInfo->leaderUserSeq == userSeq &&
        detail.teamInfo->name == due) {
        LogInfo("The price of the team {0} is paid after its answer was lost", due);
        PayTeamPrice();
    }
}

}  // namespace frizo
