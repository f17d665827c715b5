#include "claims.h"

#include <fmt/core.h>

namespace frizo::measure {
namespace {

using drive::Driver;
using drive::Json;

constexpr int kMostPressesToTheLobby = 30;
constexpr int kMostLooks = 20;
constexpr int kLooksAtAClaim = 6;
// A ping comes every half minute, and the lobby is loaded anew after it.
constexpr int kReconnectSeconds = 60;
// The star race's runs lie this many hours apart, so that each run of the kills has a number of its own.
constexpr double kRacePeriodHours = 1000;
// Too short for a scripted rival to win a star, so that the player's first star makes the first rank.
constexpr double kRacePlayHours = 0.4;
constexpr double kRaceRewardHours = 100;
// How far into its run a start falls. The reward time began long enough ago that a later start, whose clock begins
// where the last one's began, still finds it.
constexpr double kIntoThePlayHours = 0.1;
constexpr double kIntoTheRewardHours = 3;
// The runs of the party and of the hunt lie this many hours apart, so that a start in the next one comes long after
// the last one's end.
constexpr int kChestPeriodHours = 2000;
// A tick of the local server's clock, at which scripted players act: they join a team smaller than ten, send lives.
constexpr int kTickSeconds = 300;
// Lives refill with the clock, so they are no goods of a claim.
constexpr std::string_view kGoodsOfTheClock[] = {"HEART_NOW"};

drive::Json State(Driver& driver) {
    return Do(driver, "state");
}

bool Has(Driver& driver, std::string_view what) {
    return driver.Execute(fmt::format("expect ui {}", what))["ok"].get<bool>();
}

// Presses through the chest, the goods that fly in and any note that follows, until the lobby can be played again.
void BackToTheLobby(Driver& driver) {
    for (int presses = 0; presses < kMostPressesToTheLobby; ++presses) {
        Do(driver, "wait 0.5");
        if (Has(driver, "controls has Play")) {
            return;
        }
        for (const char* const wayOn : {"OpenChest", "Collect", "TapToContinue", "Ok", "Claim", "Close"}) {
            if (driver.Execute(fmt::format("press {}", wayOn))["ok"]) {
                break;
            }
        }
    }
    throw std::runtime_error("the lobby does not come back: " + Do(driver, "ui").dump());
}

void OpenTeamTab(Driver& driver) {
    Reach(driver, "TeamTab");
    Do(driver, "press TeamTab");
    Do(driver, "wait 1");
    Do(driver, "until team loading == false");
}

// The tabs slide for a moment, in which a press of another tab is lost.
void LeaveTeamTab(Driver& driver) {
    Do(driver, "press HomeTab");
    Do(driver, "wait 1");
}

// Team-mates act once a tick of the server's clock, seen when the server hears from the team. A return to the team tab
// shows the team it holds without asking; a click of one of its tabs asks.
void VisitTheTeam(Driver& driver) {
    Do(driver, fmt::format("clock {}", kTickSeconds));
    OpenTeamTab(driver);
    Do(driver, "press MyTeam");
    Do(driver, "wait 1");
    Do(driver, "press Chat");
    Do(driver, "wait 1");
    LeaveTeamTab(driver);
}

// A scripted team of ten and more, whose team-mates send lives and fill the party's chest.
void JoinATeam(Driver& driver) {
    OpenTeamTab(driver);
    Do(driver, "until ui controls has Join");
    Do(driver, "wait 1");
    Do(driver, "press Team_1/Join");
    Do(driver, "until ui texts has Weekly helps");
    Do(driver, "press Frame/Join");
    Do(driver, "until team tab == Chat");
    LeaveTeamTab(driver);
}

// Claims an event's chest and collects it once it shows. An answer lost on the way takes the network away until the
// next ping answers, and the lobby, loaded anew then, finds the claim made and pays the chest.
void ClaimTheChest(Driver& driver, std::string_view button) {
    Do(driver, fmt::format("press {}", button));
    for (int look = 0; look < kLooksAtAClaim; ++look) {
        Do(driver, "wait 0.5");
        if (Has(driver, "controls has OpenChest")) {
            return BackToTheLobby(driver);
        }
    }
    Do(driver, fmt::format("wait {}", kReconnectSeconds));
    BackToTheLobby(driver);
}

// An event's chest, of which the local server's rates always give the same gold and draw the rest.
class EventChest : public Claim {
  public:
    Json Pays() const override { return {{"GOLD_FREE", kGold}}; }
    bool MayDraw(std::string_view goods) const override { return goods != "GOLD_FREE"; }

  private:
    static constexpr int kGold = 100;
};

// The party's chest, claimed once an install, once the team has filled it. The server marks the claim; the device
// pays the chest. Paid is the server's own count of the claims it marked.
class PartyChest : public EventChest {
  public:
    std::string_view Name() const override { return "the party's chest"; }
    bool IsDue(Driver& driver) override { return Paid(driver) == 0; }
    // The party has played long, so that the scripted team-mates of any team of ten fill the chest.
    static void Plan(Driver& driver, int run) {
        Do(driver,
           fmt::format("events plan team_chest {} {} 400 200", -(run * kChestPeriodHours + 300), kChestPeriodHours));
    }
    // At the party's level, in a team whose team-mates have filled the chest: a team that the player made fills as
    // they join it.
    void Arrange(Driver& driver) override {
        if (State(driver)["level"].get<int>() < kPartyLevel) {
            Do(driver, fmt::format("level {}", kPartyLevel));
            Do(driver, "lobby");
            Reach(driver, "AddGold");
        }
        Do(driver, "nickname Killer");
        if (OnServer(driver, "team") == 0) {
            JoinATeam(driver);
        }
        for (int tick = 0; OnServer(driver, "team chest due") == 0; ++tick) {
            if (tick == kMostTicks) {
                throw std::runtime_error("the team does not fill the party's chest: " + Do(driver, "team").dump());
            }
            VisitTheTeam(driver);
        }
    }
    void Approach(Driver& driver) override {
        Reach(driver, "TeamChestButton");
        Do(driver, "until state inputBlocked == false");
        Do(driver, "press TeamChestButton");
        for (int look = 0; look < kMostLooks && !Has(driver, "controls has Open"); ++look) {
            // The party's lesson comes with its first opening.
            for (const char* lesson : {"NextLesson", "EndLesson"}) {
                driver.Execute(fmt::format("press {}", lesson));
            }
            Do(driver, "wait 1");
        }
    }
    void Take(Driver& driver) override { ClaimTheChest(driver, "Open"); }
    int Paid(Driver& driver) override { return OnServer(driver, "team chest rewarded"); }
    std::string_view AnswerPath() const override { return "/user/event/team-chest/reward"; }

  private:
    // Where an online start opens the team events.
    static constexpr int kPartyLevel = 51;
    static constexpr int kMostTicks = 20;
};

// The treasure hunt's gift, claimed once an install with the hunt's wins given. Paid is the server's count.
class HuntGift : public EventChest {
  public:
    std::string_view Name() const override { return "the treasure hunt's gift"; }
    bool IsDue(Driver& driver) override { return OnServer(driver, "treasure hunt rewarded") == 0; }
    static void Plan(Driver& driver, int run) {
        Do(driver,
           fmt::format("events plan treasure_hunt {} {} 400 200", -(run * kChestPeriodHours + 1), kChestPeriodHours));
    }
    void Arrange(Driver& driver) override {
        if (State(driver)["hunt"]["progress"].get<int>() < kWins) {
            Do(driver, fmt::format("hunt {}", kWins));
            Do(driver, "wait 1");
        }
    }
    void Approach(Driver& driver) override {
        Reach(driver, "TreasureHuntButton");
        Do(driver, "until state inputBlocked == false");
        Do(driver, "press TreasureHuntButton");
        Do(driver, "until ui controls has Claim");
    }
    void Take(Driver& driver) override { ClaimTheChest(driver, "Claim"); }
    int Paid(Driver& driver) override { return OnServer(driver, "treasure hunt rewarded"); }
    std::string_view AnswerPath() const override { return "/usergame/treasurehunt/sync"; }

  private:
    static constexpr int kWins = 20;
};

class StarChest : public Claim {
  public:
    std::string_view Name() const override { return "the star chest"; }
    bool IsDue(Driver&) override { return true; }
    // Won stages bring stars too, up to the most that the wallet holds.
    void Arrange(Driver& driver) override {
        const int held = State(driver)["goods"]["STAR"].get<int>();
        if (held < kStars) {
            Do(driver, fmt::format("give STAR {}", kStars - held));
        }
    }
    void Approach(Driver& driver) override {
        Reach(driver, "AddGold");
        Do(driver, "popup StarCollect");
        Do(driver, "until ui controls has Claim");
    }
    void Take(Driver& driver) override {
        Do(driver, "press Claim");
        BackToTheLobby(driver);
    }
    // The chest takes its stars: the count of chests opened is what the stars went down by.
    int Paid(Driver& driver) override { return -State(driver)["goods"]["STAR"].get<int>() / kStars; }
    std::string_view Spends() const override { return "STAR"; }

  private:
    static constexpr int kStars = 20;
};

class DailyMission : public Claim {
  public:
    std::string_view Name() const override { return "the daily mission"; }
    bool IsDue(Driver& driver) override { return !State(driver)["mission"]["rewarded"].get<bool>(); }
    void Arrange(Driver& driver) override {
        Do(driver, fmt::format("mission {}", State(driver)["mission"]["target"].get<int>()));
    }
    void Approach(Driver& driver) override {
        Reach(driver, "AddGold");
        Do(driver, "popup DailyMission");
        Do(driver, "until ui controls has Claim");
    }
    void Take(Driver& driver) override {
        Do(driver, "press Claim");
        BackToTheLobby(driver);
    }
    int Paid(Driver& driver) override { return State(driver)["mission"]["rewarded"].get<bool>(); }
};

class TodaysMagic : public Claim {
  public:
    std::string_view Name() const override { return "today's magic"; }
    bool IsDue(Driver& driver) override { return !State(driver)["magicTaken"].get<bool>(); }
    void Approach(Driver& driver) override {
        Reach(driver, "AddGold");
        Do(driver, "popup TodaysMagic");
        Do(driver, "until ui controls has TapHat");
    }
    void Take(Driver& driver) override {
        constexpr int kTapsToATrick = 9;
        for (int tap = 0; tap < kTapsToATrick; ++tap) {
            Do(driver, "press TapHat");
        }
        Do(driver, "until ui controls has Collect");
        BackToTheLobby(driver);
    }
    int Paid(Driver& driver) override { return State(driver)["magicTaken"].get<bool>(); }
};

class TeamCreation : public Claim {
  public:
    std::string_view Name() const override { return "a new team"; }
    bool IsDue(Driver& driver) override { return Paid(driver) == 0; }
    void Arrange(Driver& driver) override {
        Do(driver, "nickname Killer");
        Do(driver, fmt::format("give GOLD_FREE {}", kPrice));
    }
    void Approach(Driver& driver) override {
        OpenTeamTab(driver);
        Do(driver, "press Create");
        Do(driver, "until ui controls has ChooseBadge");
        Do(driver, "press Name/Field");
        Do(driver, "type Killing Crew");
    }
    void Take(Driver& driver) override {
        Do(driver, "press CreateTeam");
        Do(driver, "until team tab == Chat");
        Do(driver, "press HomeTab");
    }
    // The team that the server holds the player in comes with the team tab.
    int Paid(Driver& driver) override {
        OpenTeamTab(driver);
        const bool inATeam = !Do(driver, "team")["name"].get<std::string>().empty();
        Do(driver, "press HomeTab");
        return inATeam;
    }
    Json Pays() const override { return {{"GOLD_FREE", -kPrice}}; }

  private:
    static constexpr int kPrice = 100;
};

class Link : public Claim {
  public:
    std::string_view Name() const override { return "the gift for a link"; }
    bool IsDue(Driver& driver) override { return Paid(driver) == 0; }
    void Approach(Driver& driver) override {
        Reach(driver, "Settings");
        Do(driver, "press Settings");
        Do(driver, "until ui controls has Platform");
    }
    void Take(Driver& driver) override {
        Do(driver, "press Platform");
        Do(driver, "until ui texts has Thank You!");
        BackToTheLobby(driver);
    }
    int Paid(Driver& driver) override { return State(driver)["platform"] != "guest"; }
    Json Pays() const override { return {{"GOLD_FREE", kGift}}; }

  private:
    static constexpr int kGift = 100;
};

// The reward of the player's rank in a star race whose reward time has come. The server marks the claim; the device
// pays the rank. Paid is the server's own count of the runs it marked.
class StarRaceReward : public Claim {
  public:
    std::string_view Name() const override { return "a star race's rank reward"; }
    bool IsDue(Driver& driver) override { return OnServer(driver, "star race due") > 0; }
    void Approach(Driver& driver) override {
        Reach(driver, "StarRaceButton");
        Do(driver, "until state inputBlocked == false");
        Do(driver, "press StarRaceButton");
        Do(driver, "until ui controls has Claim");
    }
    // An answer lost on the way takes the network away, and with it the popup, until the next ping answers; the lobby,
    // loaded anew then, finds the claim made and pays it.
    void Take(Driver& driver) override {
        Do(driver, "press Claim");
        Do(driver, fmt::format("wait {}", kAnswerSeconds));
        if (State(driver)["offline"].get<bool>()) {
            Do(driver, fmt::format("wait {}", kReconnectSeconds));
        }
        BackToTheLobby(driver);
    }
    int Paid(Driver& driver) override { return OnServer(driver, "star race rewarded"); }
    std::string_view AnswerPath() const override { return "/user/event/star-tournament/reward"; }
    // The first rank's, since no rival has a star.
    Json Pays() const override { return {{"GOLD_FREE", kFirstRankGold}}; }

  private:
    static constexpr int kFirstRankGold = 1000;
    static constexpr int kAnswerSeconds = 2;
};

// The lives that team-mates send when the player asks for them, taken from the lives page. A gift is on the server
// until the device has taken it and said so; it must never be on neither side, nor be taken twice.
class HeartHelp : public Claim {
  public:
    std::string_view Name() const override { return "a heart help"; }
    bool IsDue(Driver& driver) override { return Paid(driver) == 0; }
    // In a team, having asked, with the first lives sent.
    void Arrange(Driver& driver) override {
        Do(driver, "nickname Killer");
        if (OnServer(driver, "team") == 0) {
            JoinATeam(driver);
        }
        if (OnServer(driver, "requests") == 0) {
            AskForLives(driver);
        }
        for (int tick = 0; OnServer(driver, "gifts") == 0; ++tick) {
            if (tick == kMostTicks) {
                throw std::runtime_error("no team-mate sends a life");
            }
            VisitTheTeam(driver);
        }
        Do(driver, "wait 1");
    }
    // The lives page takes what waits on the server as it opens.
    void Approach(Driver& driver) override { Reach(driver, "LivesTab"); }
    void Take(Driver& driver) override {
        Do(driver, "press LivesTab");
        Do(driver, "until ui controls has Claim1");
        Do(driver, "press Claim1");
        Do(driver, "wait 1");
        Do(driver, "press HomeTab");
        BackToTheLobby(driver);
    }
    int Paid(Driver& driver) override { return State(driver)["gifts"]["taken"].get<int>() > 0; }
    // Lives only, which are goods of the clock: every other goods stays as it was.
    Json Pays() const override { return {{"HEART_NOW", 0}}; }
    // Each life sent is waiting on the server or taken by the device. One that is both, until the server hears that
    // it was taken, settles within a few looks.
    std::string Disagreement(Driver& driver) override {
        std::string found;
        for (int look = 0; look < kMostLooks; ++look) {
            const int waiting = OnServer(driver, "gifts");
            const int sent = OnServer(driver, "helps");
            const Json gifts = State(driver)["gifts"];
            const int taken = gifts["taken"].get<int>();
            if (waiting + taken == sent && gifts["held"].get<int>() <= taken) {
                return {};
            }
            found = fmt::format(" {} lives sent, {} waiting on the server, {} taken and {} held;", sent, waiting, taken,
                                gifts["held"].get<int>());
            if (waiting + taken < sent) {
                break;
            }
            Do(driver, "wait 0.5");
        }
        return found;
    }

  private:
    static constexpr int kMostTicks = 6;

    static void AskForLives(Driver& driver) {
        OpenTeamTab(driver);
        Do(driver, "until ui controls has AskLives");
        Do(driver, "press AskLives");
        Do(driver, "until ui texts has asks for lives!");
        LeaveTeamTab(driver);
    }
};

StarChest starChest;
DailyMission dailyMission;
TodaysMagic todaysMagic;
TeamCreation teamCreation;
Link link;
StarRaceReward starRaceReward;
HeartHelp heartHelp;
PartyChest partyChest;
HuntGift huntGift;
Claim* const kClaims[] = {&starChest,      &dailyMission, &todaysMagic, &teamCreation, &link,
                          &starRaceReward, &heartHelp,    &partyChest,  &huntGift};

}  // namespace

int OnServer(Driver& driver, std::string_view count) {
    return Do(driver, fmt::format("server count {}", count))["count"].get<int>();
}

void PlanTheRace(Driver& driver, RacePlan plan) {
    const double into = plan.isRewardTime ? kIntoTheRewardHours : kIntoThePlayHours;
    Do(driver, fmt::format("events plan star_race {} {} {} {}", -(plan.run * kRacePeriodHours + into), kRacePeriodHours,
                           kRacePlayHours, kRaceRewardHours));
}

RacePlan NextRacePlan(Driver& driver) {
    const int paid = OnServer(driver, "star race rewarded");
    return {.run = paid, .isRewardTime = OnServer(driver, "star race records") > paid};
}

std::span<Claim* const> AllClaims() {
    return kClaims;
}

void PlanTheChests(Driver& driver, int run) {
    PartyChest::Plan(driver, run);
    HuntGift::Plan(driver, run);
}

std::string CompareGoods(const Json& before, const Json& after, const Claim& claim, bool isPaid) {
    const Json pays = isPaid ? claim.Pays() : Json::object();
    std::string faults;
    for (const auto& [name, count] : before.items()) {
        const bool isLeftOut = name == claim.Spends() || std::ranges::count(kGoodsOfTheClock, name) > 0;
        const bool isByChance = isPaid && claim.MayDraw(name);
        const int due = count.get<int>() + pays.value(name, 0);
        const int now = after.value(name, 0);
        if (!isLeftOut && (isByChance ? now < due : now != due)) {
            faults += fmt::format(" {} {} where {} was due;", name, now, due);
        }
    }
    return faults;
}

}  // namespace frizo::measure
