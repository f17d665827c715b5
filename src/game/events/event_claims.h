#pragma once

#include <functional>

#include "game/events/contents/chest_rolls.h"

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

// The chest is rolled before the claim leaves, and paid once the server has the claim; on Claimed the caller shows
// it opening, and plays its fly-ins once it is collected. A chest that cannot be filled is not claimed at all.
using OnChestClaim = std::function<void(ClaimOutcome, const ChestGoods&)>;

void ClaimTeamChest(OnChestClaim callback);
void ClaimTreasurehunt(OnChestClaim callback);

}  // namespace frizo
