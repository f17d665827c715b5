// What the lobby presents each time it is shown, one thing after the other: the league's greeting, purchases that
// finished meanwhile, account notices, the gains flying in, the level moving up, the crowns, the level's lessons and
// offers, and the star safe's notice.
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/layout.h"
#include "game/events/event_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/tables/episode_table.h"
#include "game/foundation/tables/purchase_table.h"
#include "game/lobby/lobby.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/shop/cost_director.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/shop/milestones/dollar_shop.h"
#include "game/player/shop/milestones/special_shop_manager.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"

namespace frizo {
namespace {

// Runs the lobby's presentation as one routine, StartDirecting, which waits for popups, lessons
// and input blocks to clear between steps. The processing methods start an animation and return
// its length in seconds, or 0 when there is nothing to wait for, and the routine sleeps that long.
// Priority gains fly in before the level and crowns move, ordinary gains after. Flags in the
// player's data, such as LevelUp and IsDirty, tell what is still to be celebrated and are cleared
// once handled. Purchase notices can also be started from outside the routine, through OnRestore
// and OnFinishDeferredPurchase.
constexpr float kBeforeLevelUpSeconds = 0.5f;
constexpr int kLevelLayer = 0;
constexpr int kCrownLayer = 3;
// A layer of the animator on uiRightChild; the two layers above belong to the lobby's own
// animator.
constexpr int kCrownRushButtonLayer = 9;
constexpr int kFullCrowns = FrizoUserGameInfo::kMaxCrownRushLevel;
constexpr auto kLevelUpSound = "10";
constexpr auto kCrownSound = "100";
constexpr auto kLeagueGreetingKey = "ChampionsLeague_Initialize_{0}";

// The manager is fetched anew at each check, so the wait ends rather than touching a dead handle
// if the manager goes away. NoInputBlock and NoTutorial work the same way.
While NoPopup() {
    return While([] {
        const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
        return ui && ui->CurPopUpUI;
    });
}

While NoInputBlock() {
    return While([] {
        const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
        return ui && ui->IsInputBlocked();
    });
}

// A lesson shows its dark back for as long as it waits for the player.
While NoTutorial() {
    return While([] {
        const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I();
        return tutorials && tutorials->IsTutorialBackShown();
    });
}

bool IsLeague() {
    return Player().ChampionsLeagueInfo.bIsChampionsLeague;
}

std::string LevelWord() {
    return Localized(InGame, IsLeague() ? "Level_Ready_Stage" : "Level_Ready_Level");
}

// The stage that the play button starts: the league's own count in the league.
int ShownLevel() {
    const FrizoUserInfo& player = Player();
    // With nChampionLeagueLevel at 4 the league shows 5, while nLastStageID is shown as it stands.
    return IsLeague() ? player.ChampionsLeagueInfo.nChampionLeagueLevel + 1 : player.StageInfo.nLastStageID;
}

// The greeting of a league event that the player has not yet seen, when it is the popup on top now.
bool IsLeagueGreetingOpen() {
    const auto& events = FrizoEventManager::Instance()->cachedData;
    if (!events || !events->mstChampsLeague) {
        return false;
    }
    // The event's number is part of the key, so each league event has a greeting of its own. The
    // default of true makes an event without a saved value count as not yet greeted.
    const std::string key = Format(kLeagueGreetingKey, events->mstChampsLeague->eventSeq);
    return FrizoSaveLocalUtil::GetValue(key, true) &&
           FrizoOutGameUIManager::Instance()->IsShowing(eOutGamePopUpUIType_ChampionsLeague);
}

}  // namespace

Routine FrizoLobby::StartDirecting() {
    const bool championsLeagueOn = IsLeague();
    const int stageNum = Level();
    // With a last stage of 500, level 500 is still to be played and level 501 means that all are
    // cleared.
    allClear = stageNum > Table<FrizoEpisodeTable>().GetLastStage();
    // Only a greeting that has opened is waited for: offline, or after a failed join, none comes.
    if (championsLeagueOn && allClear) {
        co_await While(IsLeagueGreetingOpen);
        co_await NoPopup();
    }
    // While a win is waiting to be celebrated, the labels start one lower, so that
    // LevelUpProcessing can count up: a shown level of 12 reads 11 until then. The max keeps level
    // 0 from showing.
    ShowLevel(Player().LevelUp ? std::max(1, ShownLevel() - 1) : ShownLevel());
    co_await ShowPurchaseDirecting({}, {});
    co_await NoPopup();
    co_await NoTutorial();
    co_await ShowAccountNotices();

    if (lobbyRewardGet) {
        lobbyRewardGet->ShowPriority();
    }
    // ShowPriority only starts its routine and returns. That routine holds an input block until
    // its queue is empty, so waiting for the block to go is how this one learns that the gains
    // have landed.
    co_await NoInputBlock();
    {
        // The block has to end with this scope. If it lived on, the NoInputBlock below would wait
        // for the block that this very routine holds and never return.
        const InputBlock block("StartDirecting");
        co_await Seconds(kBeforeLevelUpSeconds);
        co_await Seconds(LevelUpProcessing());
        co_await Seconds(CrownRushProcessing());
        // CrownRushProcessing reads this flag, so it may be reset only after that call.
        Player().BossStageInfo.bIsPreUIBoss = false;
    }
    if (lobbyRewardGet) {
        lobbyRewardGet->Show();
    }
    co_await NoInputBlock();

    StartLevelActions(stageNum);
    co_await NoTutorial();
    AnnounceStarSafe();
    isDirectingEnded = true;
}

Routine FrizoLobby::ShowAccountNotices() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    const eLoginPlatform platform = FrizoConnectionState::CurrentPlatform();
    // A guest or a player without a platform gets no success notice. The gift popup below is asked
    // for on any platform, and its result tells whether there is something to wait for.
    const bool isLinked = platform != eLoginPlatform::None && platform != eLoginPlatform::guest;
    if (isLinked && CrypPlayerPrefs::GetBool("changeUser", false)) {
        ui->ShowSyncAccountSuccessPopup(platform);
        co_await NoPopup();
    }
    if (ui->ShowSyncAccountGiftPopup(platform)) {
        co_await NoPopup();
    }
}

// Without a product: the purchases that the store finished while the lobby was away, one notice after the other.
Routine FrizoLobby::ShowPurchaseDirecting(std::optional<std::string> purchasedProduct,
                                          std::function<void()> btnCallback) {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    if (purchasedProduct) {
        ui->ShowRestoreProductPopup(*purchasedProduct, btnCallback);
        SetCoinCount();
        co_await NoPopup();
        co_return;
    }
    const Handle<FrizoIAPManager> purchases = FrizoIAPManager::Instance();
    // The list is emptied before the first notice, so a second run started meanwhile does not show
    // the same products again. Purchases that finish during the waits go into the emptied list and
    // leave this loop undisturbed.
    for (const std::string& product : std::exchange(purchases->CompletedRestoreProducts, {})) {
        ui->ShowRestoreProductPopup(product, btnCallback);
        SetCoinCount();
        co_await NoPopup();
    }
}

void FrizoLobby::OnFinishDeferredPurchase(std::string finishedProduct, std::function<void()> btnCallback) {
    StartRoutine(ShowPurchaseDirecting(std::move(finishedProduct), std::move(btnCallback)));
}

// A restored product that the table does not know grants nothing.
void FrizoLobby::OnRestore(bool /*isForcedRestore*/) {
    const Handle<FrizoIAPManager> purchases = FrizoIAPManager::Instance();
    // The list is only read here; ShowPurchaseDirecting empties it. Granting therefore has to come
    // before that routine starts, and SyncData follows the loop so that it runs after the grants.
    for (const std::string& product : purchases->CompletedRestoreProducts) {
        if (const IAPProduct* row = Table<FrizoPurchaseTable>().GetProductById(product)) {
            LogInfo("[IAP]Restore Product Sync = {}", product);
            Player().GoodsInfo.GetPackage(*row);
        }
    }
    FrizoUserInfoManager::Instance()->SyncData();
    StartRoutine(ShowPurchaseDirecting({}, {}));
}

void FrizoLobby::ShowLevel(int level) {
    for (const Handle<Label>& label : NowLevel) {
        label->SetText(Format("{0} {1}", LevelWord(), level));
    }
}

// After a win the level counts up from the one just won, and the play button celebrates it.
float FrizoLobby::LevelUpProcessing() {
    allClear = Level() > Table<FrizoEpisodeTable>().GetLastStage();
    const int level = ShownLevel();
    if (!Player().LevelUp) {
        ShowLevel(level);
        return 0;
    }
    FrizoSoundManager::instance->PlayFx(kLevelUpSound);
    // The second argument puts a literal {0} back into the text, giving a format such as "Level
    // {0}" that UpdateCost can fill with the count.
    const std::string format = Format("{0} {1}", LevelWord(), "{0}");
    for (const Handle<Label>& label : NowLevel) {
        CostDirector::UpdateCost(label, level - 1, level, format);
    }
    animator->Play(IsLeague() ? "Lobby_ChampionsLeagueBtn_LevelChange" : "Lobby_MainBtn_LevelChange", kLevelLayer);
    // Cleared as soon as the animation has started, so the next showing does not celebrate the
    // same win again.
    Player().LevelUp = false;
    return animator->ClipLength(animator->CurrentState(kLevelLayer));
}

float FrizoLobby::CrownRushProcessing() {
    FrizoUserGameInfo& crownRush = Player().CrownRushInfo;
    const int level = crownRush.nCrownRushLevel;
    // From here on level is at least 1 unless it is negative, and it indexes crowns directly, so
    // that list needs an element for each level up to kFullCrowns.
    if (!crownRush.GetIsCrown() || level == 0) {
        return 0;
    }
    std::string state = Format(CrownState(), level);
    // A full set that was already celebrated skips this branch and plays the "continue" state. Any
    // lower level, or a full set just reached, shows the single crown object of that level.
    if (level != kFullCrowns || crownRush.IsDirty) {
        for (const Handle<Sprite>& crown : crowns) {
            crown->GetNode().SetActive(false);
        }
        crowns[level]->GetNode().SetActive(true);
        // The exchange lets the sound and the button's update play once for each change.
        // SaveLocalInfo comes after it, so the info is saved with the flag already cleared.
        if (std::exchange(crownRush.IsDirty, false)) {
            FrizoSoundManager::instance->PlayFx(kCrownSound);
            uiRightChild->GetNode().GetComponent<Animator>()->Play("Lobby_Btn_CrownRush_Update", kCrownRushButtonLayer);
            crownRush.SaveLocalInfo();
        }
    } else {
        state = IsLeague() ? "Lobby_ChampionsLeagueBtn_Crown3_continue" : "Lobby_MainBtn_Crown3_continue";
    }
    // Coming from the boss map, the crown objects and the dirty flag are still brought up to date,
    // but the effects stay hidden and no time is spent on the animation.
    const bool isFromBossMap = Player().BossStageInfo.bIsPreUIBoss;
    objEffectCrown->SetActive(!isFromBossMap);
    objEffectChamCrownCham->SetActive(!isFromBossMap);
    if (isFromBossMap) {
        return 0;
    }
    animator->Play(state, kCrownLayer);
    return animator->ClipLength(animator->CurrentState(kCrownLayer));
}

// The lessons and offers of the level at which this showing began.
void FrizoLobby::StartLevelActions(int stageNum) {
    const FrizoUserInfo& player = Player();
    const ChangeConstValue& levels = player.constValue;
    const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I();
    const auto startUnseen = [&player, &tutorials](eOutGameTutorialType tutorial) {
        if (!player.IsShowTutorial(tutorial)) {
            tutorials->Init(tutorial);
        }
    };
    // This lesson builds on another: it starts only once STARCHEST has been seen, and not when
    // AUTOLEVEL is already the current type.
    if (stageNum == levels.UnlockedTutoStarChest && player.IsShowTutorial(eOutGameTutorialType_STARCHEST) &&
        tutorials->eTutorialType != eOutGameTutorialType_AUTOLEVEL) {
        startUnseen(eOutGameTutorialType_AUTOLEVEL);
    }
    if (stageNum == levels.UnlockedTutoInfinityHeart) {
        startUnseen(eOutGameTutorialType_INFINITYHEART);
    }
    if (stageNum == kFirstOpenReadyLevel || stageNum == kLastOpenReadyLevel) {
        OnClickGameStart();
    }
    const std::pair<int, eOutGameTutorialType> byLevel[] = {
        {levels.UnlockedTutoStarChestGet, eOutGameTutorialType_STARCHESTGET},
        {levels.UnlockedTutoWhatIsNext, eOutGameTutorialType_WHATISNEXT},
        {levels.UnlockedTutoAppReview, eOutGameTutorialType_APPREVIEW},
        {levels.UnlockedTutoTeamOpen, eOutGameTutorialType_TEAMOPEN},
        {levels.UnlockedchallangePass, eOutGameTutorialType_CHALLENGEPASS},
    };
    // The whole table is walked without stopping at a match, so two lessons set to the same level
    // would both be started, in the order of the rows.
    for (const auto& [level, tutorial] : byLevel) {
        if (stageNum == level) {
            startUnseen(tutorial);
        }
    }
    OfferMilestonePack();
    if (stageNum == levels.UnlockedDailyMissionLevel) {
        startUnseen(eOutGameTutorialType_DAILYMISSION);
    }
    // The comparison is >= because the result button may first appear well after the unlock level.
    // The lessons tested with == start only when a showing begins at exactly their level.
    if (objTeamChestResultBtn->IsActive() && stageNum >= levels.UnlockedTeamChestLevel) {
        startUnseen(eOutGameTutorialType_TEAMCHEST);
    }
    if (stageNum == levels.UnlockedCrownRushLevel) {
        startUnseen(eOutGameTutorialType_CROWNRUSH);
    }
    if (objBoss->IsActive()) {
        startUnseen(eOutGameTutorialType_EVILSPIDER_OPEN);
    }
}

void FrizoLobby::OfferMilestonePack() {
    if (FrizoSpecialShopManager::CheckDollarShopShowable()) {
        const auto option = std::make_shared<FrizoUIDollarShopOption>();
        option->isShowSoldOutAnim = false;
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_DollarShop, option);
    } else {
        Player().specialShopInfo.isDollarShopPurchased = false;
    }
}

// Once when the safe opens to the player, and once each time it fills.
void FrizoLobby::AnnounceStarSafe() {
    FrizoStarSafeInfo& safe = Player().starsafeInfo;
    // Noticed is cleared once neither condition holds, which arms the next notice. If the safe
    // unlocks at level 20, the popup opens there, level 21 with a safe not yet full clears the
    // mark, and filling it at level 24 opens the popup again. While the safe stays full, the mark
    // keeps it from repeating.
    if (Level() == Player().constValue.UnlockedStarSafe || safe.state == StarSafeState::Full) {
        if (!safe.GetNoticed()) {
            FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_StarSafe);
            safe.SetNoticed(true);
        }
    } else if (safe.GetNoticed()) {
        safe.SetNoticed(false);
    }
}

void FrizoLobby::ChildReposition() {
    // Both nodes are switched on first, so that Reposition does not run on a node that is itself
    // switched off.
    uiLeftChild->GetNode().SetActive(true);
    uiRightChild->GetNode().SetActive(true);
    uiRightChild->Reposition();
    uiLeftChild->Reposition();
}

}  // namespace frizo
