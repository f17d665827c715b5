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
    // Claims it, from the lobby, as a player would.
    virtual void Take(drive::Driver& driver) = 0;
    // How often it has been paid, as the player's record tells: the claim moves it on by one.
    virtual int Paid(drive::Driver& driver) = 0;
    // The goods that it spends or that stand for it (the stars of the star chest), left out when goods are compared.
    virtual std::string_view Spends() const { return {}; }
    // The goods that it pays; empty when they are drawn by chance, and then any goods may grow but none may shrink.
    virtual drive::Json Pays() const { return drive::Json::object(); }
};

// Every claim that the kills cut short, each once.
std::span<Claim* const> AllClaims();

// Of two readings of the goods, whether they are the same, or the second has the claim's pay on top of the first.
// Answers what differs, or nothing when the reading is sound.
std::string CompareGoods(const drive::Json& before, const drive::Json& after, const Claim& claim, bool isPaid);

}  // namespace frizo::measure
