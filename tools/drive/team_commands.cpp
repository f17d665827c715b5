// What a scenario reads of teams: the cached team, the team tab's panel and whether it is still loading.
//
//     expect team name == Bubble Busters
//     expect team loading == false
//     gold 60 50
//     expect team sent.join == 1
#include <map>
#include <nlohmann/json.hpp>

#include "app/in_process_server.h"
#include "drive/driver.h"
#include "engine/input/input.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/screens/ui_manager.h"
#include "game/server/api.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/team_create.h"
#include "game/teams/team_tab.h"

namespace frizo::drive {
namespace {

// The team requests that a double tap could send twice, by the name a scenario reads them by.
const std::pair<FrizoAPI, const char*> kCountedRequests[] = {
    {FrizoAPI::TeamCreate, "create"},         {FrizoAPI::TeamJoin, "join"},
    {FrizoAPI::TeamLeave, "leave"},           {FrizoAPI::TeamChatSend, "chat"},
    {FrizoAPI::TeamChatAskHeart, "askHeart"}, {FrizoAPI::TeamChatAcceptHeart, "help"},
    {FrizoAPI::TeamAllow, "allow"},           {FrizoAPI::TeamEdit, "edit"},
};

// How many of each the local server has taken since it last forgot.
Json SentTeamRequests() {
    Json counts = Json::object();
    const LocalServer* const server = InProcessServer::Find();
    for (const auto& [api, name] : kCountedRequests) {
        const std::string path(GetStringValue(api));
        counts[name] = server ? std::ranges::count(server->Requests(), path, &LocalServer::LoggedRequest::path) : 0;
    }
    return counts;
}

void Team(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    driver.NeedGame();
    const Handle<FrizoInteractionManager> client = FrizoInteractionManager::Instance();
    const auto& team = client ? client->myTeam : std::nullopt;
    answer["name"] = team ? team->teamData().name : "";
    answer["teamSeq"] = team ? team->teamData().teamSeq : 0;
    answer["allowJoin"] = team ? team->allowJoin : "";
    answer["memberCnt"] = team ? team->teamData().memberCnt : 0;
    answer["chat"] = client ? client->teamChatList.size() : 0;
    const Handle<FrizoUITeam> tab = FrizoUITeam::Instance();
    answer["tab"] = tab ? EnumName(tab->currentTab) : "";
    answer["loading"] = tab && tab->IsLoadingShown();
    const Handle<FrizoUITeamSelectBadge> picker = SceneInstance<FrizoUITeamSelectBadge>();
    answer["badges"] = picker ? picker->BadgeCount() : 0;
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    answer["blocked"] = ui && ui->IsInputBlocked();
    answer["sent"] = SentTeamRequests();
}

// The Enter key, which ends what is being typed.
void Enter(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    Input::QueueText("\n");
    driver.DeliverInput();
}

// A caret key of a desktop keyboard: left, right, home, end, delete, or with "select" before it, marking.
void Edit(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    static const std::map<std::string, TextEdit, std::less<>> kKeys = {{"left", TextEdit::Left},
                                                                       {"right", TextEdit::Right},
                                                                       {"home", TextEdit::Home},
                                                                       {"end", TextEdit::End},
                                                                       {"delete", TextEdit::Delete},
                                                                       {"select left", TextEdit::SelectLeft},
                                                                       {"select right", TextEdit::SelectRight},
                                                                       {"select home", TextEdit::SelectHome},
                                                                       {"select end", TextEdit::SelectEnd},
                                                                       {"select all", TextEdit::SelectAll}};
    const std::string word = arguments.Text();
    const auto key = kKeys.find(word);
    if (key == kKeys.end()) {
        throw CommandError("there is no caret key " + word);
    }
    Input::QueueEdit(key->second);
    driver.DeliverInput();
}

// Set-up: exactly this much free and paid gold.
void Gold(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.NeedGame();
    FrizoGoods& wallet = Player().GoodsInfo;
    const int free = arguments.Int();
    const int paid = arguments.Int();
    for (const eGoodsType type : {eGoodsType_GOLD_FREE, eGoodsType_GOLD_PAID}) {
        if (const int held = wallet.Count(type); held > 0) {
            wallet.ConsumeGoods(type, held);
        }
    }
    if ((free > 0 && !wallet.AddUserGoods(eGoodsType_GOLD_FREE, free)) ||
        (paid > 0 && !wallet.AddUserGoods(eGoodsType_GOLD_PAID, paid))) {
        throw CommandError("the wallet refuses that much gold");
    }
    FrizoUserInfoManager::Instance()->SyncData();
}

const Driver::Commands kCommands{{"team", Team}, {"enter", Enter}, {"edit", Edit}, {"gold", Gold}};

}  // namespace
}  // namespace frizo::drive
