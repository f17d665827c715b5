/*
 * Runs the dialogs shown after a lost stage, one for each kind of stage. On opening, a dialog
 * fills its title, sets up the booster choice where it has one, and plays the fail jingle. The
 * restart button goes through OnRestartButtonDown to the virtual Retry, which checks for what the
 * next attempt costs and then loads the game scene again. Dismissing goes to OnDismissed, where
 * the derived dialogs settle the crown and the log before the base class hands over to the game
 * manager. When a heart is lacking, the dialog disables itself and the UI manager takes the next
 * step.
 */
#include "game/stage/ingame_ui/dialogs/fail_dialogs.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/tables/item_recommend_table.h"
#include "game/lobby/ready/item_control.h"
#include "game/player/user_info.h"
#include "game/server/network_manager.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/dialogs/dialog_tools.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/teams/friends_area.h"

namespace frizo {
namespace {

constexpr std::string_view kFailJingle = "IngameFail";
// Compared with nPlayStageID, not with the nLastStageID that the title shows.
constexpr std::array kBossLevels = {3, 6, 10};

// The name becomes part of two log keys, such as UserInfo_Rocket and UseRocket. It has to match
// the key that WithUserInfo writes, or LogRetry finds no count to lower and reports it unchanged.
struct LoggedBooster {
    eGoodsType type;
    const char* name;
};
constexpr LoggedBooster kLoggedBoosters[] = {{eGoodsType_BOOSTER_FIREWORK, "Rocket"},
                                             {eGoodsType_BOOSTER_BOMB, "Bomb"},
                                             {eGoodsType_BOOSTER_MIRRORBALL, "Candy"}};

// The dialog comes back after each purchase.
void PlayFailJingleOnce() {
    // The exchange reads the old flag and sets it in one step. The flag sits in the UI manager, so
    // a dialog that opens again still finds it set.
    if (!std::exchange(FrizoGameUIManager::I()->bIsFailSoundPlay, true)) {
        PlayJingle(kFailJingle);
    }
}

// Does nothing without a crown, so callers need not check first. The details are taken by value
// because the level is put in front of them.
void LoseCrown(LogPairs details = {}) {
    FrizoUserGameInfo& crownRush = Player().CrownRushInfo;
    if (!crownRush.GetIsCrown()) {
        return;
    }
    // The level has to be logged before it is cleared below: a crown of level 3 is reported as
    // LoseActive 3 and then saved as 0.
    details.insert(details.begin(), {"LoseActive", crownRush.nCrownRushLevel});
    FrizoFirebaseManager::LogCustomEvent("CrownRush", details);
    crownRush.nCrownRushLevel = 0;
    crownRush.IsDirty = true;
    crownRush.SaveLocalInfo();
}

LogPairs LevelAndUser() {
    return {{"Level", Player().StageInfo.nLastStageID}, {"User_id", FrizoNetworkManager::Instance()->userSeq}};
}

// The player's counts are reported without the boosters that the retry is about to spend.
void LogRetry() {
    LogPairs pairs = WithUserInfo();
    for (const auto& [type, name] : kLoggedBoosters) {
        // With 5 rockets owned and one chosen for the retry, the event carries UserInfo_Rocket 4
        // and UseRocket 1. Without the choice it carries 5 and 0.
        const int used = Player().StageInfo.dStageBoosterInfo[type] ? 1 : 0;
        for (auto& [key, value] : pairs) {
            if (key == fmt::format("UserInfo_{}", name)) {
                // std::get throws if the pair holds another type, so these counts must be stored
                // as int64_t.
                std::get<int64_t>(value) -= used;
            }
        }
        pairs.push_back({fmt::format("Use{}", name), used});
    }
    pairs.push_back({"TryAgain", 1});
    FrizoFirebaseManager::LogCustomEvent("Restart", pairs);
}

void LogGiveUp() {
    FrizoFirebaseManager::LogCustomEvent("Restart", {{"Cancel", 1}});
}

}  // namespace

COMPONENT(FailDialog) {
    schema.Inherit<StageDialog>();
    FIELDS(titleLabel);
    // Registered once for the whole family: the derived dialogs inherit this schema and differ in
    // their Retry.
    HANDLERS(OnRestartButtonDown);
}

void FailDialog::OnRestartButtonDown() {
    // Taps on a disabled dialog are dropped, for instance while the booster shop lies over it.
    if (bIsEnable) {
        Retry();
    }
}

void FailDialog::ReloadStage() {
    Freeze();
    Scenes::Load("FrizoGame");
}

// Overrides do their own logging and crown loss first and call this last, because it passes
// control to the game manager.
void FailDialog::OnDismissed() {
    FrizoGameManager::I()->OnStageSuccess();
}

COMPONENT(BoosterFailDialog) {
    schema.Inherit<FailDialog>();
    FIELDS(ItemControls, animator);
}

// The recommendation comes after the boosters are bound. CheckRecommendItem is virtual, so the
// stage and the league dialog each look up their own stage number.
void BoosterFailDialog::ShowBoosters() {
    BindBoosters();
    Play("StageFail_bubble_on");
    CheckRecommendItem();
}

// On false the dialog is already disabled and the UI manager informed, so the caller must simply
// stop.
bool BoosterFailDialog::RequireHeart() {
    if (Player().HasHeartToSpend()) {
        return true;
    }
    Enable(false);
    FrizoGameUIManager::I()->OnNoHeart();
    return false;
}

void BoosterFailDialog::SellInStage(eGoodsType booster, std::function<void()> onClosed) {
    Enable(false);
    FrizoGameUIManager::I()->OepnBuyItem(booster, Bind([this, onClosed] {
                                             // Until this callback runs, the dialog stays disabled
                                             // and a tap on restart has no effect. The caller's
                                             // onClosed comes last, when the dialog is usable
                                             // again and the shop has been told to close.
                                             Enable(true);
                                             FrizoGameUIManager::I()->CloseBuyItem();
                                             onClosed();
                                         }));
}

COMPONENT(FrizoUIStageFailDialog) {
    schema.Inherit<BoosterFailDialog>();
    FIELDS(objHardLevel, friends);
}

void FrizoUIStageFailDialog::OnOpened() {
    const FrizoUserBossStageInfo& bossMap = Player().BossStageInfo;
    const int level = Player().StageInfo.nLastStageID;
    // In boss mode the title counts the boss map's own stages, while the hard level mark and the
    // friends still follow the normal level. At level 57 and boss stage 4, the title gets 4 and
    // the friends get 57.
    titleLabel->SetText(LevelTitle(bossMap.IsBossMode() ? bossMap.nLastStageID : level));
    objHardLevel->SetActive(Table<FrizoOutGameItemRecommendTable>().GetHardLevelOn(level));
    ShowBoosters();
    friends->Show(level);
    PlayFailJingleOnce();
}

void FrizoUIStageFailDialog::CheckRecommendItem() {
    // Recommendations are looked up by normal level, which says nothing about a boss stage.
    if (!Player().BossStageInfo.IsBossMode()) {
        Recommend(Player().StageInfo.nLastStageID);
    }
}

void FrizoUIStageFailDialog::Retry() {
    if (Player().BossStageInfo.IsBossMode()) {
        ReloadStage();
    } else if (RequireHeart()) {
        LoseCrown(LevelAndUser());
        ReloadStage();
        // The log reads the chosen boosters after the reload was requested, so they must still be
        // set at this point.
        LogRetry();
    }
}

void FrizoUIStageFailDialog::OnDismissed() {
    LoseCrown(LevelAndUser());
    LogGiveUp();
    FailDialog::OnDismissed();
}

COMPONENT(FrizoUIBossStageFailDialog) {
    schema.Inherit<BoosterFailDialog>();
    FIELDS(objBossLevel);
}

void FrizoUIBossStageFailDialog::OnOpened() {
    const FrizoUserBossStageInfo& bossMap = Player().BossStageInfo;
    titleLabel->SetText(LevelTitle(bossMap.nLastStageID));
    // Stage 6 turns the mark on, stage 7 turns it off.
    objBossLevel->SetActive(std::ranges::count(kBossLevels, bossMap.nPlayStageID) > 0);
    ShowBoosters();
    PlayFailJingleOnce();
}

void FrizoUIBossStageFailDialog::Retry() {
    // One boss heart is enough to go on. With none left, the dialog gives way to the one that
    // sells them.
    if (Player().GoodsInfo.Count(eGoodsType_EVIL_HEART) > 0) {
        ReloadStage();
        return;
    }
    Enable(false);
    FrizoGameUIManager::I()->OnNoEvilHeart();
}

void FrizoUIBossStageFailDialog::OnDismissed() {
    LogGiveUp();
    FailDialog::OnDismissed();
}

COMPONENT(FrizoUIChampionsLeagueFailDialog) {
    schema.Inherit<BoosterFailDialog>();
}

void FrizoUIChampionsLeagueFailDialog::OnOpened() {
    // The stored level counts from 0, so level 0 is shown as 1.
    titleLabel->SetText(LeagueTitle(Player().ChampionsLeagueInfo.nChampionLeagueLevel + 1));
    ShowBoosters();
    PlayJingle(kFailJingle);
}

void FrizoUIChampionsLeagueFailDialog::CheckRecommendItem() {
    Recommend(Player().ChampionsLeagueInfo.GetNowChampionsLeagueStageIndex());
}

void FrizoUIChampionsLeagueFailDialog::Retry() {
    if (RequireHeart()) {
        // Without details, the event holds just the lost level.
        LoseCrown();
        ReloadStage();
    }
}

void FrizoUIChampionsLeagueFailDialog::OnDismissed() {
    LoseCrown();
    FailDialog::OnDismissed();
}

COMPONENT(FrizoUICheckMateFailDialog) {
    schema.Inherit<FailDialog>();
    FIELDS(rewardLabel);
}

void FrizoUICheckMateFailDialog::OnOpened() {
    titleLabel->SetText(LevelTitle(1));
    rewardLabel->SetText(CheckMateRewardText());
    PlayJingle(kFailJingle);
}

void FrizoUICheckMateFailDialog::Retry() {
    // Saved before the reload, so that the value is already there when the scene starts again.
    FrizoSaveLocalUtil::SaveValue("CHECKMATE", true);
    ReloadStage();
}

}  // namespace frizo
