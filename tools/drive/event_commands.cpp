// The commands that set up live events and open the screens of the boss map and the special stages.
#include <nlohmann/json.hpp>

#include "app/in_process_server.h"
#include "drive/driver.h"
#include "engine/core/time.h"
#include "game/events/event_manager.h"
#include "game/foundation/tables/champions_league_table.h"
#include "game/lobby/boss/evil_spider.h"
#include "game/lobby/lobby.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/screens/ui_manager.h"

namespace frizo::drive {
namespace {

constexpr int64_t kHourMs = 3'600'000;
constexpr float kFadeSeconds = 1.5f;
constexpr float kTapSeconds = 0.5f;

int64_t Hours(Arguments& arguments) {
    return static_cast<int64_t>(arguments.Number() * kHourMs);
}

Handle<FrizoOutGameUIManager> Screens() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    if (!ui) {
        throw CommandError("the lobby is not open");
    }
    return ui;
}

// `plan KIND BEGIN PERIOD PLAY REWARD [TAIL [LANES]]`, in hours, the first run beginning BEGIN hours from now.
void Plan(Arguments& arguments) {
    LocalServer* const server = InProcessServer::Find();
    if (!server) {
        throw CommandError("this run has no local server");
    }
    EventPlan plan{.kind = arguments.Word()};
    std::ranges::replace(plan.kind, '_', ' ');
    plan.firstBeginDt = Time::WallClockMs() + Hours(arguments);
    plan.periodMs = Hours(arguments);
    plan.playMs = Hours(arguments);
    plan.rewardMs = Hours(arguments);
    plan.tailMs = arguments.IsEmpty() ? 0 : Hours(arguments);
    plan.lanes = arguments.IsEmpty() ? 1 : arguments.Int();
    if (!server->PlanEvent(plan)) {
        throw CommandError("no such event, or its spans do not fit in its period");
    }
}

// What the lobby's event buttons do when tapped, for a lobby that does not show them.
const std::map<std::string, void (FrizoLobby::*)()> kButtons = {
    {"league", &FrizoLobby::ShowChampionsLeagueResult}, {"star", &FrizoLobby::ShowStarRaceResult},
    {"team", &FrizoLobby::ShowTeamRaceResult},          {"chest", &FrizoLobby::ShowTeamChestResult},
    {"checkmate", &FrizoLobby::OnClickCheckMate},       {"gift", &FrizoLobby::OnClickZublinasGift},
    {"crown", &FrizoLobby::OnClickCrownRush},
};

void Tap(Arguments& arguments) {
    const std::string button = arguments.Word();
    const Handle<FrizoLobby> lobby = FrizoLobby::Instance();
    if (!kButtons.contains(button) || !lobby) {
        throw CommandError("the lobby has no button " + button);
    }
    std::invoke(kButtons.at(button), *lobby);
}

void Events(Driver& driver, Arguments& arguments, Json&) {
    const std::string order = arguments.Word();
    if (order == "plan") {
        Plan(arguments);
    } else if (order == "tap") {
        Tap(arguments);
        driver.GetRuntime().StepFor(kTapSeconds);
    } else {
        throw CommandError("events cannot " + order);
    }
}

// The boss map, as the lobby's boss button would open it.
void BossMap(Driver& driver, Arguments&, Json&) {
    Screens()->OpenMainUI(eOutGameMainUIType_EvilSpider);
    driver.GetRuntime().StepFor(kFadeSeconds);
}

void Sub(Driver&, Arguments& arguments, Json&) {
    const auto type = ParseEnum<eOutGameSubUIType>(arguments.Word());
    if (!type || !Screens()->OpenSubUI(*type)) {
        throw CommandError("there is no such sub screen");
    }
}

// Plays the open stage with the bot until it is won, buying more moves whenever they run out.
void Win(Driver& driver, Arguments&, Json& answer) {
    constexpr int kTries = 6;
    for (int i = 0; i < kTries; ++i) {
        const Json played = driver.Execute("auto");
        if (!played.value("ok", false) || played.value("won", false)) {
            answer = played;
            return;
        }
        for (const char* buy : {"until ui controls has PlayOn", "press PlayOn"}) {
            if (const Json step = driver.Execute(buy); !step.value("ok", false)) {
                throw CommandError(step.value("error", std::string("the stage was lost")));
            }
        }
    }
    throw CommandError("the stage was not won");
}

void Steps(Driver& driver, std::initializer_list<const char*> steps) {
    for (const char* line : steps) {
        if (const Json step = driver.Execute(line); !step.value("ok", false)) {
            throw CommandError(line + (": " + step.value("error", std::string())));
        }
    }
}

// Waits for the lobby, and closes whatever it offers on the way (a pack, a new episode).
void PressPlay(Driver& driver) {
    constexpr int kTries = 30;
    for (int i = 0; i < kTries; ++i) {
        Steps(driver, {"until state inputBlocked == false"});
        if (driver.Execute("press Play").value("ok", false)) {
            return;
        }
        for (const char* close : {"press SkipPack", "press Close", "press Ok"}) {
            if (driver.Execute(close).value("ok", false)) {
                break;
            }
        }
        driver.GetRuntime().StepFor(kTapSeconds);
    }
    throw CommandError("the play button stays covered");
}

// `wins N`: from the lobby, N stages in a row through the play button and the ready dialog, each won and left.
void Wins(Driver& driver, Arguments& arguments, Json&) {
    const int count = arguments.Int();
    for (int i = 0; i < count; ++i) {
        PressPlay(driver);
        Steps(driver, {"until ui controls has Start", "press Start", "until state scene == FrizoGame"});
        Json won;
        Win(driver, arguments, won);
        Steps(driver, {"until ui controls has Next", "press Next", "until state scene == FrizoOutgameUI"});
    }
}

// `hunt N`: the running treasure hunt's gift with N wins, told to the server as a won stage tells it.
void Hunt(Driver&, Arguments& arguments, Json&) {
    const Handle<FrizoEventManager> events = FrizoEventManager::Instance();
    if (!events || !events->cachedData || !events->cachedData->mstTreasureHunt) {
        throw CommandError("no treasure hunt is running");
    }
    const int64_t eventSeq = events->cachedData->mstTreasureHunt->eventSeq;
    const int wins = arguments.Int();
    Player().userTreasureHunt = {.eventSeq = eventSeq, .progressValue = wins, .rewardCompleted = "N"};
    FrizoUserInfoManager::Instance()->SyncTreasurehunt({eventSeq, wins, "N", 0});
}

// Adds the boss map's record and whether the map is in the middle of a sequence, the league's place, and whether the
// out-game screens hold their input back.
void State(Driver&, Arguments&, Json& answer) {
    if (!FrizoUserInfoManager::Instance()) {
        return;
    }
    const FrizoUserBossStageInfo& record = Player().BossStageInfo;
    const Handle<FrizoOutGameEvilSpider> map = FrizoOutGameEvilSpider::Instance();
    if (const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance()) {
        answer["inputBlocked"] = ui->IsInputBlocked();
    }
    const FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    const std::vector<int>& pool = Table<ChampionsLeagueTable>().championsLeagueTableData.pool;
    const int leagueStage = league.GetNowChampionsLeagueStageIndex();
    const Handle<FrizoEventManager> events = FrizoEventManager::Instance();
    const bool hasLeagueRecord = events && events->cachedData && events->cachedData->userChampsLeague;
    answer["league"] =
        Json{{"on", league.bIsChampionsLeague},
             {"trophies", league.nChampionLeagueLevel},
             {"stage", leagueStage},
             {"stageInPool", std::ranges::find(pool, leagueStage) != pool.end()},
             {"serverTrophies", hasLeagueRecord ? events->cachedData->userChampsLeague->userTrophy : -1}};
    const UserTreasurehunt& hunt = Player().userTreasureHunt;
    answer["hunt"] = Json{{"progress", hunt.progressValue}, {"rewarded", hunt.rewardCompleted}};
    answer["boss"] = Json{{"stage", record.nLastStageID},
                          {"start", record.nLastStartStageID},
                          {"allClear", record.bIsAllClear},
                          {"busy", map && map->GetNode().IsActiveInTree() && map->bIsProcessing}};
}

const Driver::Commands kCommands{{"events", Events}, {"bossmap", BossMap}, {"sub", Sub},  {"state", State},
                                 {"win", Win},       {"wins", Wins},       {"hunt", Hunt}};

}  // namespace
}  // namespace frizo::drive
