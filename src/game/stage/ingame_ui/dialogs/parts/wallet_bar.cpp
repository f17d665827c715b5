/*
 * Keeps the strip of gold and hearts up to date by reading the wallet afresh each time it is
 * enabled or updated. No purchase has to notify it, and it keeps no copy of the counts.
 */
#include "game/stage/ingame_ui/dialogs/parts/wallet_bar.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "game/foundation/localization/text_util.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {

COMPONENT(WalletBar) {
    FIELDS(objTopInfoHeart, heartIcon, heartCountLabel, objTopInfoEvilHeart, objEvilHeart, uiGoldCountLabel);
}

void WalletBar::Refresh() const {
    const FrizoGoods& wallet = Player().GoodsInfo;
    const bool isBoss = FrizoGameManager::I()->bIsBossGame;
    objTopInfoHeart->SetActive(!isBoss);
    objTopInfoEvilHeart->SetActive(isBoss);
    // Under infinite hearts the count would say that hearts are still spent: the pill tells how long they last, as the
    // lobby's does.
    const FrizoUserExpireInfo& boosts = Player().userExpireInfo;
    heartIcon->SetSprite(boosts.isInfiniteHeart ? "icon_heart_infinite" : "icon_heart");
    // The remaining time is held at zero, so a boost that has run out while its flag is still set
    // shows no negative time.
    heartCountLabel->SetText(boosts.isInfiniteHeart
                                 ? TextUtil::GetTimeNumber(std::max(boosts.GetRemainInfiniteHeart(), TimeSpan(0)), 3)
                                 : std::to_string(wallet.Count(eGoodsType_HEART_NOW)));
    for (int i = 0; i < std::ssize(objEvilHeart); ++i) {
        // With 2 boss hearts the icons at index 0 and 1 are on and the rest off. A count above the
        // number of icons lights them all.
        objEvilHeart[i]->SetActive(i < wallet.Count(eGoodsType_EVIL_HEART));
    }
    uiGoldCountLabel->SetText(FormatNumber(wallet.GetGold(), "N0"));
}

}  // namespace frizo
