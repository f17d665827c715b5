// The lobby's rewards and deals that the kills cut short: each is claimed through the player's own presses, and what
// it pays is read back from the state, so that a kill at any moment can be judged on what the next start shows.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "measure.h"

namespace frizo::measure {

class Claim {
  public:
    virtual ~Claim() = default;

    virtual std::string_view Name() const = 0;
    // Whether the player can claim it now. A claim that a kill cut short before it was paid stays due.
    virtual bool IsDue(drive::Driver& driver) = 0;
    // Makes it due where it can be made so, such as stars for the star chest. Done before any kill is armed.
    virtual void Arrange(drive::Driver& /*driver*/) {}
    // Brings the player from the lobby to the claim's last step, such as its open dialog, without paying anything.
    virtual void Approach(drive::Driver& /*driver*/) {}
    // Claims it from there, as a player would, and goes back to the lobby.
    virtual void Take(drive::Driver& driver) = 0;
    // How often it has been paid, as the player's record tells: the claim moves it on by one.
    virtual int Paid(drive::Driver& driver) = 0;
    // The goods that it spends or that stand for it (the stars of the star chest), left out when goods are compared.
    virtual std::string_view Spends() const { return {}; }
    // The goods that it pays; empty when they are drawn by chance, and then any goods may grow but none may shrink.
    virtual drive::Json Pays() const { return drive::Json::object(); }
    // Whether those goods may be among what it pays by chance, beside what Pays() names.
    virtual bool MayDraw(std::string_view goods) const { return Pays().empty() && !goods.empty(); }
    // The request whose answer may be lost on the way, which a player then claims again; empty when none is.
    virtual std::string_view AnswerPath() const { return {}; }
    // Where the server's record and the player's disagree on what has been paid, which no moment of a kill may leave.
    // Empty when they agree.
    virtual std::string Disagreement(drive::Driver& /*driver*/) { return {}; }
};

// What the local server holds of the player, by one of its counts ("gifts", "star race rewarded", ...).
int OnServer(drive::Driver& driver, std::string_view count);

// Where the star race stands for the next start: its run, and whether that run has reached its reward time. The
// schedule is moved between starts only, as a player who comes back later finds it.
struct RacePlan {
    int run = 0;
    bool isRewardTime = false;
};
// Plans the star race of the local server as the plan says. Done before the game boots, so that it fetches that run.
void PlanTheRace(drive::Driver& driver, RacePlan plan);
// Where the race should stand next: its next run once this one has been paid, and its reward time once the player has
// a rank in it.
RacePlan NextRacePlan(drive::Driver& driver);

// Every claim that the kills cut short, each once.
std::span<Claim* const> AllClaims();
// Plans the party and the treasure hunt of the local server so that the chests of that run can be claimed: every
// run before it has ended. Done before each boot, as the star race is.
void PlanTheChests(drive::Driver& driver, int run);

// Of two readings of the goods, whether they are the same, or the second has the claim's pay on top of the first.
// Answers what differs, or nothing when the reading is sound.
std::string CompareGoods(const drive::Json& before, const drive::Json& after, const Claim& claim, bool isPaid);

}  // namespace frizo::measure
