/*
 * Shows the boss hearts left and the time to the next refill, sells a heart for gold, and brings
 * the map up to date on closing. ShowCounts reads the wallet afresh whenever the dialog is enabled
 * or the countdown calls back, so no count is stored here.
 */
#include "game/lobby/boss/outgame_no_evil_heart_dialog.h"

#include "engine/draw/label.h"
#include "game/lobby/boss/evil_spider.h"
#include "game/player/shop/hearts/heart_sale.h"
#include "game/player/user_info.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

int EvilHearts() {
    return Player().GoodsInfo.Count(eGoodsType_EVIL_HEART);
}

}  // namespace

COMPONENT(FrizoUIOutGameNoEvilHeartDialog) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(EvilHeartTimeLabel, timer, EvilHeartCountLabel, objEvilHeart, GoldCountLabel);
    HANDLERS(OnRefillButtonDown);
}

void FrizoUIOutGameNoEvilHeartDialog::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    CountDownToEvilHearts(*timer, EvilHeartTimeLabel, Bind([this] { ShowCounts(); }));
}

void FrizoUIOutGameNoEvilHeartDialog::ShowCounts() {
    for (int i = 0; i < std::ssize(objEvilHeart); ++i) {
        objEvilHeart[i]->SetActive(i < EvilHearts());
    }
    EvilHeartCountLabel->SetText(std::to_string(EvilHearts()));
    GoldCountLabel->SetText(FormatNumber(Player().GoodsInfo.GetGold(), "N0"));
}

void FrizoUIOutGameNoEvilHeartDialog::OnRefillButtonDown() {
    // Too little gold leaves this dialog open and brings up the shop; any other result closes it
    // through OnClickClose.
    if (BuyEvilHeart() == SaleResult::TooLittleGold) {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_OutGameShop);
    } else {
        OnClickClose();
    }
}

void FrizoUIOutGameNoEvilHeartDialog::OnClickClose() {
    if (const auto map = FrizoOutGameEvilSpider::Instance()) {
        // The map keeps its own count and icons, so a heart bought or refilled here has to be
        // passed on before the dialog goes.
        map->ShowEvilHearts(EvilHearts());
    }
    // Both the option and its callback may be absent, and calling an empty std::function would
    // throw.
    if (const auto option = OptionAs<FrizoUIOutGameNoEvilHeartOption>(OpenOption()); option && option->callback) {
        option->callback();
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
}

}  // namespace frizo
