/*
 * Fills a dialog's three booster buttons from the player's wallet, points out the recommended
 * booster and reports which ones are chosen. BindBoosters resets each button through SetData,
 * which calls back into the dialog's CheckRecommendItem; a dialog that calls Recommend there gets
 * its recommendation refreshed with every button change.
 */
#include "game/lobby/ready/booster_dialog.h"

#include "engine/motion/animator.h"
#include "game/analytics/firebase_manager.h"
#include "game/analytics/log_pairs.h"
#include "game/foundation/tables/item_recommend_table.h"
#include "game/lobby/ready/item_control.h"
#include "game/player/shop/hearts/outgame_no_heart_dialog.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

// A layer apart from the dialogs' own "Game_Ready" clip, which plays on layer 0.
constexpr int kRecommendationLayer = 5;

// Firework gives 0. The enum values of the three boosters have to be consecutive and in the order
// of ItemControls.
int IndexOf(eGoodsType booster) {
    return booster - eGoodsType_BOOSTER_FIREWORK;
}

}  // namespace

void OfferHeartsFrom(Component& ready, BoosterDialog& boosters) {
    const auto option = std::make_shared<FrizoUIOutGameNoHeartDialog::FrizoUIOutGameNoHeartOption>();
    option->callback = ready.Bind([&ready, &boosters] {
        ready.GetNode().SetActive(true);
        boosters.CheckRecommendItem();
    });
    // Hides the ready dialog only if the popup did open; otherwise the player would be left with
    // neither.
    if (FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_NoHeartDialog, option)) {
        ready.GetNode().SetActive(false);
    }
}

void BoosterDialog::BindBoosters() {
    for (const eGoodsType booster :
         {eGoodsType_BOOSTER_FIREWORK, eGoodsType_BOOSTER_BOMB, eGoodsType_BOOSTER_MIRRORBALL}) {
        ItemControls.at(IndexOf(booster))->SetData({booster, Player().GoodsInfo.Count(booster)});
    }
}

void BoosterDialog::Recommend(int stage) {
    // Stored before the check, so a stage without a recommended booster also replaces the last
    // one, and PlayRecommendation then does nothing.
    eRecommandItem = static_cast<eGoodsType>(Table<FrizoOutGameItemRecommendTable>().GetRecomandItem(stage));
    if (IsBooster(eRecommandItem)) {
        const bool isHeld = Player().GoodsInfo.Count(eRecommandItem) > 0;
        PlayRecommendation(eRecommandItem, isHeld && ItemControls.at(IndexOf(eRecommandItem))->bIsSelect);
    }
}

void BoosterDialog::PlayRecommendation(eGoodsType booster, bool chosen) const {
    if (booster == eRecommandItem && IsBooster(booster)) {
        // The second booster, at index 1, plays "BestItem_outgame02_on" when chosen.
        animator->Play(Format("BestItem_outgame{0:D2}_{1}", IndexOf(booster) + 1, chosen ? "on" : "off"),
                       kRecommendationLayer);
    }
}

std::vector<eGoodsType> BoosterDialog::ChosenBoosters() const {
    std::vector<eGoodsType> chosen;
    for (const Handle<FrizoItemControl>& control : ItemControls) {
        if (control->bIsSelect) {
            chosen.push_back(control->Booster());
        }
    }
    return chosen;
}

void BoosterDialog::ChooseAgain(const std::vector<eGoodsType>& boosters) {
    for (const Handle<FrizoItemControl>& control : ItemControls) {
        if (std::ranges::find(boosters, control->Booster()) != boosters.end()) {
            control->ChooseAgain();
        }
    }
}

void BoosterDialog::LogStart(std::string_view eventName) {
    LogPairs pairs{{"Play", 1}, {"UseLife", 1}};
    // Reads the player's record, which the buttons write on each selection, so it needs no dialog
    // and can be static.
    for (const auto& [booster, chosen] : Player().StageInfo.dStageBoosterInfo) {
        if (chosen) {
            pairs.push_back({fmt::format("Use{}", GetStringValue(booster).value_or("")), 1});
        }
    }
    FrizoFirebaseManager::LogCustomEvent(std::string(eventName), WithUserInfo(std::move(pairs)));
}

}  // namespace frizo
