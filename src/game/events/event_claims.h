#pragma once

#include <functional>

// What the claim button of each event's result does. Every claim reports exactly once, so its popup can always close.
namespace frizo {

enum class ClaimOutcome {
    Claimed,    // The server has recorded the claim.
    Dismissed,  // The rank has no reward, and the result is not shown again.
    Refused,    // Too early, too late, claimed before, or never the player's.
    Failed,     // Nothing has changed, and the claim can be made again.
};

using OnClaim = std::function<void(ClaimOutcome)>;

// These grant the rank's reward. The league is claimed even for a rank without one.
void ClaimChampionsLeague(int rank, OnClaim callback);
void ClaimStarRace(int rank, OnClaim callback);
void ClaimTeamRace(int rank, OnClaim callback);

// After these the caller rolls the chest, and gives its goods to GrantEventChest.
void ClaimTeamChest(OnClaim callback);
void ClaimTreasurehunt(OnClaim callback);

}  // namespace frizo
