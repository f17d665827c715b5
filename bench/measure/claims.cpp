#include "claims.h"

#include <fmt/core.h>

namespace frizo::measure {
namespace {

using drive::Driver;
using drive::Json;

constexpr int kMostPressesToTheLobby = 30;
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

class StarChest : public Claim {
  public:
    std::string_view Name() const override { return "the star chest"; }
    bool IsDue(Driver&) override { return true; }
    void Arrange(Driver& driver) override { Do(driver, fmt::format("give STAR {}", kStars)); }
    void Take(Driver& driver) override {
        Reach(driver, "AddGold");
        Do(driver, "popup StarCollect");
        Do(driver, "until ui controls has Claim");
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
    void Take(Driver& driver) override {
        Reach(driver, "AddGold");
        Do(driver, "popup DailyMission");
        Do(driver, "until ui controls has Claim");
        Do(driver, "press Claim");
        BackToTheLobby(driver);
    }
    int Paid(Driver& driver) override { return State(driver)["mission"]["rewarded"].get<bool>(); }
};

class TodaysMagic : public Claim {
  public:
    std::string_view Name() const override { return "today's magic"; }
    bool IsDue(Driver& driver) override { return !State(driver)["magicTaken"].get<bool>(); }
    void Take(Driver& driver) override {
        constexpr int kTapsToATrick = 9;
        Reach(driver, "AddGold");
        Do(driver, "popup TodaysMagic");
        Do(driver, "until ui controls has TapHat");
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
    void Take(Driver& driver) override {
        OpenTeamTab(driver);
        Do(driver, "press Create");
        Do(driver, "until ui controls has ChooseBadge");
        Do(driver, "press Name/Field");
        Do(driver, "type Killing Crew");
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

    static void OpenTeamTab(Driver& driver) {
        Reach(driver, "TeamTab");
        Do(driver, "press TeamTab");
        Do(driver, "wait 1");
        Do(driver, "until team loading == false");
    }
};

class Link : public Claim {
  public:
    std::string_view Name() const override { return "the gift for a link"; }
    bool IsDue(Driver& driver) override { return Paid(driver) == 0; }
    void Take(Driver& driver) override {
        Reach(driver, "Settings");
        Do(driver, "press Settings");
        Do(driver, "until ui controls has Platform");
        Do(driver, "press Platform");
        Do(driver, "until ui texts has Thank You!");
        BackToTheLobby(driver);
    }
    int Paid(Driver& driver) override { return State(driver)["platform"] != "guest"; }
    Json Pays() const override { return {{"GOLD_FREE", kGift}}; }

  private:
    static constexpr int kGift = 100;
};

StarChest starChest;
DailyMission dailyMission;
TodaysMagic todaysMagic;
TeamCreation teamCreation;
Link link;
Claim* const kClaims[] = {&starChest, &dailyMission, &todaysMagic, &teamCreation, &link};

}  // namespace

std::span<Claim* const> AllClaims() {
    return kClaims;
}

std::string CompareGoods(const Json& before, const Json& after, const Claim& claim, bool isPaid) {
    const Json pays = isPaid ? claim.Pays() : Json::object();
    const bool isByChance = isPaid && pays.empty();
    std::string faults;
    for (const auto& [name, count] : before.items()) {
        const bool isLeftOut = name == claim.Spends() || std::ranges::count(kGoodsOfTheClock, name) > 0;
        const int due = count.get<int>() + pays.value(name, 0);
        const int now = after.value(name, 0);
        if (!isLeftOut && (isByChance ? now < due : now != due)) {
            faults += fmt::format(" {} {} where {} was due;", name, now, due);
        }
    }
    return faults;
}

}  // namespace frizo::measure
