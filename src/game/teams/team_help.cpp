#include "game/teams/team_help.h"

#include <algorithm>

#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"

namespace frizo {
namespace {

constexpr const char* kHelpsDueKey = "TEAM_HELPS_DUE";

void SaveHelpsDue(const std::vector<TeamMessageParam>& helps) {
    FrizoSaveLocalUtil::SaveList(kHelpsDueKey, helps);
}

// True when it was still due.
bool ForgetHelp(int64_t msgSeq) {
    std::vector<TeamMessageParam> helps = HelpsDue();
    const size_t forgotten =
        std::erase_if(helps, [msgSeq](const TeamMessageParam& help) { return help.msgSeq == msgSeq; });
    SaveHelpsDue(helps);
    return forgotten > 0;
}

void PayHelp(int64_t msgSeq) {
    if (!ForgetHelp(msgSeq)) {
        return;
    }
    if (Player().GoodsInfo.AddUserGoods(eGoodsType_GOLD_FREE, kHelpGold, "Help")) {
        FrizoUserInfoManager::Instance()->SyncData();
    }
}

}  // namespace

std::vector<TeamMessageParam> HelpsDue() {
    return FrizoSaveLocalUtil::GetList<TeamMessageParam>(kHelpsDueKey);
}

void NoteHelpDue(const TeamMessageParam& help) {
    std::vector<TeamMessageParam> helps = HelpsDue();
    if (std::ranges::find(helps, help.msgSeq, &TeamMessageParam::msgSeq) == helps.end()) {
        helps.push_back(help);
        SaveHelpsDue(helps);
    }
}

void SettleHelp(int64_t msgSeq, ErrorType code) {
    if (code == ErrorType::SUCCESS || code == ErrorType::ASK_HEART_ALREADY_HELPED) {
        PayHelp(msgSeq);
    } else if (code != ErrorType::REACHABILITY) {
        ForgetHelp(msgSeq);
    }
}

}  // namespace frizo
