/*
 * Runs the offer to play on after the moves have run out. Opening works out the price from the
 * continues already used, then shows the open goals. Paying with gold or watching an ad both end
 * in PlayOn, which saves, adds the moves and returns to the board; too little gold leads to the
 * shop instead. Closing the offer passes control to the out-of-moves handling. The game manager's
 * continue count links these steps, as it sets the price, the texts and what is logged.
 */
#include "game/stage/ingame_ui/dialogs/continue_dialog.h"

#include "engine/draw/label.h"
#include "engine/ui/layout.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/player/user_info_manager.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/dialogs/dialog_tools.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/hud/mission_icon.h"
#include "game/stage/ingame_ui/hud/turn_info.h"

namespace frizo {
namespace {

constexpr int kPriceStep = 200;
constexpr int kLastPhase = 4;
constexpr int kLastDescription = 3;
constexpr int kMovesPerContinue = 5;
constexpr int kSoCloseItems = 5;
constexpr int kSoCloseTextRow = 37;
constexpr std::string_view kPlayOnSound = "FX/123";

// The continue count is read at the time of the call, so it matters whether the caller logs before
// or after PlayOn raises it.
void LogOutOfMoves(const LogPairs& details) {
    const FrizoGameManager& game = *FrizoGameManager::I();
    LogPairs pairs{{"PlayOn", game.nContinueCount}};
    std::ranges::copy(details, std::back_inserter(pairs));
    for (const auto& [item, count] : game.usedItems) {
        pairs.push_back({"Use_" + EnumName(item), count});
    }
    pairs = WithUserInfo(std::move(pairs));
    std::ranges::copy(FrizoUserInfoManager::GetMissionInfoForLog(), std::back_inserter(pairs));
    FrizoFirebaseManager::LogCustomEvent("OutOfMoves", pairs);
}

}  // namespace

COMPONENT(FrizoUIGameContinueDialog) {
    schema.Inherit<StageDialog>();
    FIELDS(objPivot, objReturnTxt, uiMsg, uiPrice, objPhase, objSoClose, objMission);
    HANDLERS(OnContinueButtonDown, SetBack);
}

int FrizoUIGameContinueDialog::PriceAfter(int continues) {
    // The first continue costs 200, the second 400, and from the fifth on the price stays at 1000.
    return kPriceStep * (std::min(continues, kLastPhase) + 1);
}

void FrizoUIGameContinueDialog::OnOpened() {
    FrizoGameManager& game = *FrizoGameManager::I();
    const int continues = game.nContinueCount;
    // Undoes a view of the board that was left on when the dialog was last used.
    ShowBack(false);
    nContinuePrice = PriceAfter(continues);
    uiPrice->SetText(std::to_string(nContinuePrice));
    // One node per price step is shown, and the last one stays for later continues. The list must
    // hold five nodes, or at() throws.
    for (int phase = 0; phase <= kLastPhase; ++phase) {
        objPhase.at(phase)->SetActive(phase == std::min(continues, kLastPhase));
    }
    // Gives text 1 for the first offer, 2 for the second and 3 from then on.
    const int description = std::min(continues + 1, kLastDescription);
    uiMsg->SetText(Localized(InGame, Format("Level_Ingame_OutofMoves_Desc{0}", description)));
    Play("popup_GameContinueDialog");
    // The exchange sets the flag, so the jingle is not repeated when the offer opens again, for
    // instance after a visit to the shop, while the flag stays set.
    if (!std::exchange(game.bIsContinueSoundPlay, true)) {
        PlayJingle("IngameContinueOpen");
    }
    // Comes last because it may replace both the clip and the message set above.
    ChekSoClose();
}

void FrizoUIGameContinueDialog::ChekSoClose() {
    const auto& goals = FrizoGameManager::I()->bMissionBoard->lMissionBoardInfo;
    const auto icons = objMission->GetComponentsInChildren<FrizoMissionIcon>(Inactive::Include);
    int itemsLeft = 0;
    for (size_t i = 0; i < icons.size(); ++i) {
        const bool isOpen = i < goals.size() && goals[i].snRemainCount > 0;
        icons[i]->GetNode().SetActive(isOpen);
        if (isOpen) {
            icons[i]->Init(goals[i]);
            itemsLeft += goals[i].snRemainCount;
        }
    }
    objMission->SetActive(itemsLeft > 0);
    // Needs at least one icon under the mission node; inactive ones count, so hiding them all does
    // no harm.
    icons.front()->GetNode().GetComponentInParent<Layout>()->Reposition();

    // The limit is on the sum over the goals shown: 2 and 3 items left count as close, 3 and 3 do
    // not.
    const bool isSoClose = itemsLeft <= kSoCloseItems;
    objSoClose->SetActive(isSoClose);
    if (isSoClose) {
        Play("popup_GameSoCloseDialog");
        uiMsg->SetText(Localized(InGame, kSoCloseTextRow));
    }
}

void FrizoUIGameContinueDialog::OnContinueButtonDown() {
    if (!bIsEnable) {
        return;
    }
    FrizoGoods& wallet = Player().GoodsInfo;
    if (wallet.GetGold() < nContinuePrice) {
        // Closes without OnDismissed, so going to the shop is neither handled nor logged as giving
        // up.
        Enable(false);
        FrizoGameUIManager::I()->OpenIngameShop(ShopOpener::Continue);
        return;
    }
    // The gold is taken before PlayOn, so that its sync already sees the new balance. The log
    // comes after it and so includes this continue in its count.
    wallet.ConsumeGoods(eGoodsType_GOLD, nContinuePrice, "Continue Game");
    PlayOn();
    LogOutOfMoves({{"Coin", nContinuePrice}});
}

void FrizoUIGameContinueDialog::OnRewardAd() {
    FrizoGameManager::I()->blsAdsWatched = false;
    ++Player().adsInfo.continueGameCount;
    PlayOn();
}

void FrizoUIGameContinueDialog::PlayOn() {
    GameSoundManager::I()->PlaySound(kPlayOnSound);
    FrizoUserInfoManager::Instance()->SyncData();

    FrizoGameManager& game = *FrizoGameManager::I();
    FrizoGameUIManager& ui = *FrizoGameUIManager::I();
    game.SetState(eState_WAIT);
    ++game.nContinueCount;  // Before the moves are added, or they would set off the warning of five moves left.
    game.AddTurn(kMovesPerContinue);
    ui.turnInfo->turnLabel->SetText(std::to_string(game.snTurn));
    game.CheckContinue();
    ui.SetZublyAni(eInGameZublyState_Idle);

    // Uses the closing clip, whereas Enable(false) would make this dialog vanish at once.
    ReturnToBoard();
    PlayJingle("IngameContinueStart");
}

void FrizoUIGameContinueDialog::OnDismissed() {
    FrizoGameUIManager::I()->OnOutofMove();
    LogOutOfMoves({{"Cancel", 1}, {"Used_Turn", FrizoGameManager::I()->snUsedTurn}});
}

void FrizoUIGameContinueDialog::SetBack() {
    ShowBack(!bIsBackShow);
    // ShowBack has already switched the flag, so this tests the new state: a look at the board is
    // logged, the return to the offer is not.
    if (bIsBackShow) {
        LogOutOfMoves({{"TapHere", 1}, {"Used_Turn", FrizoGameManager::I()->snUsedTurn}});
    } else {
        Play("Dialog-Enable");  // The tap that brought the offer back may be the first of two.
    }
}

void FrizoUIGameContinueDialog::ShowBack(bool show) {
    bIsBackShow = show;
    objPivot->SetActive(!show);
    objReturnTxt->SetActive(show);
}

}  // namespace frizo
