/*
 * Copies the player's wallet into the top bar, with normal hearts shown in normal play and evil
 * hearts in a boss game. Nothing here follows later changes, so Refresh must be called again after
 * the wallet changes.
 */
#include "game/ingame_ui/dialogs/parts/wallet_bar.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "game/gameflow/game_manager.h"
#include "game/player/user_info.h"

namespace frizo {

COMPONENT(WalletBar) {
    FIELDS(objTopInfoHeart, heartIcon, heartCountLabel, objTopInfoEvilHeart, objEvilHeart, uiGoldCountLabel);
}

void WalletBar::Refresh() const {
    const FrizoGoods& wallet = Player().GoodsInfo;
    const bool isBoss = FrizoGameManager::I()->bIsBossGame;
    objTopInfoHeart->SetActive(!isBoss);
    objTopInfoEvilHeart->SetActive(isBoss);
    heartIcon->SetSprite(Player().userExpireInfo.isInfiniteHeart ? "icon_heart_infinite" : "icon_heart");
    heartCountLabel->SetText(std::to_string(wallet.Count(eGoodsType_HEART_NOW)));
    // Lights the icons from the left: a count of 2 lights indices 0 and 1.
    for (int i = 0; i < std::ssize(objEvilHeart); ++i) {
        objEvilHeart[i]->SetActive(i < wallet.Count(eGoodsType_EVIL_HEART));
    }
    uiGoldCountLabel->SetText(FormatNumber(wallet.GetGold(), "N0"));
}

}  // namespace frizo
