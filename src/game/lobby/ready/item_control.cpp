/*
 * Runs one booster button: it shows the count held, toggles the choice and offers a sale when none
 * is held. Changes of choice go through Select, which updates bIsSelect, the player's stage record
 * and the button's look together and lets the dialog refresh its recommendation. SetData has to
 * come first, since the type in ItemData decides what is counted, recorded and sold. Both ways of
 * buying end in OnFinishPurchase, which selects the booster if one is now held.
 */
#include "game/lobby/ready/item_control.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/motion/widget_tween.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/basics/singleton.h"
#include "game/foundation/tables/item_recommend_table.h"
#include "game/lobby/ready/booster_dialog.h"
#include "game/player/shop/outgame_purchase_popup.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

// Outside boss mode the buttons are locked up to stage 6 and open from stage 7.
constexpr int kFirstStageWithBoosters = 7;

}  // namespace

COMPONENT(FrizoItemControl) {
    FIELDS(buttonSP, itemOnSpriteName, itemOffSpriteName, itemCountLB, objCount, objPlus, ItemSelectSP);
    FIELDS(objLock, objRecommand, tweenScale);
    HANDLERS(OnClickItem);
}

int FrizoItemControl::Held() const {
    return Player().GoodsInfo.Count(ItemData.eType);
}

bool FrizoItemControl::IsRecommended() const {
    const FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    const int stage =
        league.bIsChampionsLeague ? league.GetNowChampionsLeagueStageIndex() : Player().StageInfo.nLastStageID;
    return Table<FrizoOutGameItemRecommendTable>().GetRecomandItem(stage) == ItemData.eType;
}

BoosterDialog* FrizoItemControl::Dialog() const {
    // A cast across to the dialog's second base class; it gives null when the nearest
    // FrizoEscapeKeyProcess above is not a BoosterDialog.
    return dynamic_cast<BoosterDialog*>(GetNode().GetComponentInParent<FrizoEscapeKeyProcess>().Get());
}

void FrizoItemControl::SetData(const FrizoGoodsInfo& data) {
    ItemData = data;
    // Needs the new ItemData, whose type it records as not chosen.
    Select(false);
    const FrizoUserInfo& player = Player();
    const bool isBoss = player.BossStageInfo.bIsBossOn;
    objLock->SetActive(!isBoss && player.StageInfo.nLastStageID < kFirstStageWithBoosters);
    if (objRecommand) {
        // Has to follow Select, because ChangeClickState shows the mark without regard to boss
        // mode. In boss mode the mark remains only in the champions league.
        objRecommand->SetActive(IsRecommended() && (!isBoss || player.ChampionsLeagueInfo.bIsChampionsLeague));
    }
}

void FrizoItemControl::Select(bool select) {
    bIsSelect = select;
    Player().StageInfo.SetStageBooster(ItemData.eType, select);
    ChangeClickState(select);
}

void FrizoItemControl::ChangeClickState(bool state) {
    if (objRecommand && IsRecommended()) {
        objRecommand->SetActive(true);
    }
    if (BoosterDialog* const dialog = Dialog()) {
        // Comes first because it may set a new recommended booster, against which
        // PlayRecommendation then compares this one.
        dialog->CheckRecommendItem();
        dialog->PlayRecommendation(ItemData.eType, state);
    }
    ItemSelectSP->SetActive(state);
    // With two held and none selected the count shows, with none held the plus; a selected button
    // shows neither.
    objCount->SetActive(!state && Held() > 0);
    objPlus->SetActive(!state && Held() <= 0);
    itemCountLB->SetText(std::to_string(Held()));
    buttonSP->SetSprite(state ? itemOnSpriteName : itemOffSpriteName);
}

void FrizoItemControl::OnClickItem() {
    if (objLock->IsActive()) {
        return;
    }
    if (tweenScale) {
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
    if (Held() > 0) {
        Select(!bIsSelect);
        LogChoice();
    } else if (IsInStage()) {
        BuyInStage();
    } else {
        BuyInLobby();
    }
}

bool FrizoItemControl::IsInStage() const {
    // A FrizoOutGameSubUIBase above the button means the lobby; without one the button counts as
    // being in a stage.
    return !GetNode().GetComponentInParent<FrizoOutGameSubUIBase>();
}

void FrizoItemControl::BuyInLobby() {
    const Handle<FrizoOutGameSubUIBase> screen = GetNode().GetComponentInParent<FrizoOutGameSubUIBase>();
    const auto option = std::make_shared<FrizoUIOutGamePurchasePopup::FrizoUIOutGamePurchaseOption>();
    option->targetGoods = ItemData.eType;
    // Opening the dialog again clears every choice, and the player has made none to undo.
    const std::vector<eGoodsType> chosen = Dialog()->ChosenBoosters();
    option->callback = Bind([this, screen, chosen] {
        screen->GetNode().SetActive(true);
        // The order matters: opening binds the buttons anew and clears the choices, ChooseAgain
        // restores the earlier ones, and only then is the bought booster selected.
        screen->OnOpened(nullptr);
        Dialog()->ChooseAgain(chosen);
        OnFinishPurchase();
    });
    if (FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_ItemPurchase, option)) {
        screen->GetNode().SetActive(false);
    }
    Log("GoToShopLayOut");
}

void FrizoItemControl::BuyInStage() {
    Dialog()->SellInStage(ItemData.eType, Bind([this] {
                              // Refreshes the count of this button alone; the other buttons keep
                              // their choices.
                              SetData(ItemData);
                              OnFinishPurchase();
                          }));
}

void FrizoItemControl::OnFinishPurchase() {
    // The popup may have closed without a purchase; then nothing is selected or logged.
    if (Held() <= 0) {
        return;
    }
    if (!bIsSelect) {
        Select(true);
    }
    LogChoice();
}

void FrizoItemControl::ChooseAgain() {
    if (Held() > 0 && !bIsSelect) {
        Select(true);
    }
}

void FrizoItemControl::LogChoice() const {
    Log(fmt::format("{}{}", bIsSelect ? "Active" : "Inactive", GetStringValue(ItemData.eType).value_or("")));
}

void FrizoItemControl::Log(std::string parameter) const {
    const char* const inLobby = Player().ChampionsLeagueInfo.bIsChampionsLeague ? "Stage" : "Level";
    // A button in a stage logs under "Restart" whatever the mode; in the lobby it is "Stage" for
    // the champions league and "Level" otherwise.
    FrizoFirebaseManager::LogCustomEvent(IsInStage() ? "Restart" : inLobby, {{std::move(parameter), 1}});
}

}  // namespace frizo
