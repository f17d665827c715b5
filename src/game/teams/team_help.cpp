#include "game/teams/team_help.h"

#include <algorithm>
#include <vector>

#include "engine/core/parse.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"

namespace frizo {
namespace {

constexpr const char* kHelpsDueKey = "TEAM_HELPS_DUE";

std::vector<int64_t> HelpsDue() {
    return FrizoSaveLocalUtil::GetList<int64_t>(kHelpsDueKey);
}

void SaveHelpsDue(const std::vector<int64_t>& helps) {
    FrizoSaveLocalUtil::SaveList(kHelpsDueKey, helps);
}

bool Contains(const std::vector<int64_t>& seqs, int64_t seq) {
    return std::ranges::find(seqs, seq) != seqs.end();
}

}  // namespace

void NoteHelpDue(int64_t msgSeq) {
    std::vector<int64_t> helps = HelpsDue();
    if (!Contains(helps, msgSeq)) {
        helps.push_back(msgSeq);
        SaveHelpsDue(helps);
    }
}

bool PayHelp(int64_t msgSeq) {
    if (!Contains(HelpsDue(), msgSeq)) {
        return false;
    }
    ForgetHelp(msgSeq);
    if (Player().GoodsInfo.AddUserGoods(eGoodsType_GOLD_FREE, kHelpGold, "Help")) {
        FrizoUserInfoManager::Instance()->SyncData();
    }
    return true;
}

void ForgetHelp(int64_t msgSeq) {
    std::vector<int64_t> helps = HelpsDue();
    std::erase(helps, msgSeq);
    SaveHelpsDue(helps);
}

// The list tells only of the requests that it shows: one shown with the player's help had it, one shown without never
// did. A request that it does not show may have scrolled out of its newest messages, been blocked or be another team's,
// so its help stays due: no call is sent again, and only a later list that shows it settles it.
void SettleHelps(std::span<const TeamChat> chatList, int64_t userSeq) {
    for (const int64_t msgSeq : HelpsDue()) {
        const auto request = std::ranges::find_if(
            chatList, [msgSeq](const TeamChat& chat) { return ParseInt64(chat.msgSeq) == msgSeq; });
        if (request == chatList.end()) {
            continue;
        }
        if (Contains(request->helpUsers, userSeq)) {
            LogInfo("The help for {0} is paid after its answer was lost", msgSeq);
            PayHelp(msgSeq);
        } else {
            ForgetHelp(msgSeq);
        }
    }
}

}  // namespace frizo
