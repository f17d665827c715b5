#pragma once

#include <string_view>

#include "game/events/contents/contents_manager.h"

namespace frizo {

// The two chests that the lobby gives for free: the star chest, for every 20 stars collected, and the what-is-next
// chest, every ten levels. Their goods reach the wallet as soon as the chest shows; `claim` runs when the player
// collects them from the open chest.

constexpr int kStarsForAChest = 20;

// Spends the stars, with `origin` as their use, and shows the chest. False, spending nothing, when the stars are too
// few or the chest cannot be filled.
bool OpenStarChest(std::string_view origin, const FrizoContentsManager::RewardCallback& claim);
// False when the chest is not due yet or cannot be filled.
bool OpenWhatIsNextChest(const FrizoContentsManager::RewardCallback& claim);

// What each chest does the moment it shows.
void GrantStarChest(const ChestGoods& goods);
void GrantWhatIsNextChest(const ChestGoods& goods);

// After the goods have been collected: the lobby shows them flying in.
void PlayLobbyFlyIns();

}  // namespace frizo
