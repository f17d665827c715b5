/*
 * Covers the lobby's life cycle, its opening, the background, the gold label and the back key.
 * Awake subscribes to what other features ask of the lobby, and OnOpened puts the screen in order
 * each time it is shown. ShowContents is the part that an opening and RefreshLobby share. The gold
 * label can run apart from the wallet for a while, so that a reward or a purchase can be seen
 * counting up. A press of the back key is judged in Update and answered in LateUpdate.
 */
#include "game/lobby/lobby.h"

#include "engine/draw/label.h"
#include "engine/draw/panel.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/analytics/consent/user_consent_popup.h"
#include "game/analytics/firebase_manager.h"
#include "game/events/event_manager.h"
#include "game/foundation/resources/resource_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/tables/episode_table.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/shop/cost_director.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/user_info.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/screens/popups/simple_popup.h"
#include "game/server/connection_state.h"
#include "game/server/sync_time_manager.h"
#include "game/startup/loading_manager.h"

namespace frizo {
namespace {

constexpr int kBackgroundOrder = 99;  // Just behind the main layer.

}  // namespace

COMPONENT(FrizoLobby) {
    FIELDS(trTap, uiCenter, animator, objStartBtn, objChamsStartBtn, NowLevel, spriteBG, teamOfflineObj);
    FIELDS(uiGoldCountLabel, pTop, objTopShield, objGoldPos, objHeartPos, lobbyRewardGet, uiLeftChild, uiRightChild);
    FIELDS(objChampsResultBtn, objStarRaceResultBtn, objTeamRaceResultBtn, objTeamChestResultBtn, objWhatIsNextBtn);
    FIELDS(objDailyBonusBtn, objCheckMateBtn, objTreasureHuntBtn, objCrownRush, objBoss, objStarSafe, objDailyMission);
    FIELDS(objStarCollect, uiWhatIsNext, crowns, objEffectCrown, objEffectChamCrownCham);
    HANDLERS(OnClickTab, OnClickGameStart, OnClickEvilSpider, OnClickCoin, OnRechargeHeart);
    HANDLERS(OnClickStarCollectBtn, OnClickWhatIsNextBtn, OnClickStarSafe, OnClickCheckMate, OnClickZublinasGift);
    HANDLERS(OnClickCrownRush, ShowChampionsLeagueResult, ShowStarRaceResult, ShowTeamRaceResult, ShowTeamChestResult);
    HANDLERS(SetCurrentStage, ReSetEvilSpiderTuto, OnRestore);
}

int FrizoLobby::Level() {
    return Player().StageInfo.nLastStageID;
}

// The player's level must belong to an episode of the table, because the result of the lookup is
// dereferenced as it is. This includes the level after the last stage, where allClear is true and
// ShowBackground still asks for an episode.
const Episode& FrizoLobby::CurrentEpisode() {
    return *Table<FrizoEpisodeTable>().GetEpisodeWithStage(Level());
}

// The alarms and the subscription to the network's state end with their owner.
void FrizoLobby::Awake() {
    // From here on Instance() can hand out this lobby, which is how popups such as the star safe
    // reach its gold label.
    ClaimSceneInstance(this);
    SetUpTabs();
    SetCoinCount();
    // Must follow SetCoinCount, which writes the full balance: the other way round, the lowered
    // amount would be overwritten at once.
    ShowGoldBeforeCheckMateReward();
    SetAlarms();
    FrizoConnectionState::OnReachabilityChanged().Add(this, [this](bool offline) { OnReachabilityChanged(offline); });
    FrizoUILobbyItemGet::OnShowAsked().Add(this, [this] { LobbyRewardGetProcessing(); });
    FrizoGoods::OnGoldSpent().Add(this, [this] { SetCoinCount(); });
    ListenToFeatures();
    ListenToTheShop();
}

void FrizoLobby::OnDestroy() {
    // This is a slot that was set, not a subscription that was added, so it is emptied by hand.
    // Otherwise the store would go on asking a lobby that is gone.
    FrizoIAPManager::lobbyReady.Clear(this);
}

void FrizoLobby::ListenToTheShop() {
    CostDirector::OnLobbyGoldCountAsked().Add(
        this, [this](int64_t now, int64_t end, const auto& then) { OnLobbyGoldCountAsked(now, end, then); });
    // Lets the store ask whether the first opening sequence is over before it presents something
    // here.
    FrizoIAPManager::lobbyReady.Set(this, [self = Handle<FrizoLobby>(this)] { return self->isDirectingEnded; });
    FrizoIAPManager::OnPresentAsked().Add(this, [this](std::string product, std::function<void()> btnCallback) {
        OnFinishDeferredPurchase(std::move(product), std::move(btnCallback));
    });
}

// Only covers or uncovers the buttons; whoever puts the shield up has to take it down again.
void FrizoLobby::ShieldTop(bool shielded) {
    objTopShield->SetActive(shielded);
}

void FrizoLobby::OnEnable() {
    if (Player().BossStageInfo.bIsPreUIBoss) {
        SetCoinCount();
    }
}

void FrizoLobby::Start() {
    Player().SettingInfo.ApplySettingInfo();
    FrizoFirebaseManager::LogCustomEvent("EnterLobby", WithUserInfo());
}

void FrizoLobby::OnOpened(UIOption option) {
    LogDebug("Open Main Menu");
    FrizoOutGameMainUIBase::OnOpened(option);
    // Hiding the lobby may have cut a change of tab short.
    isTapMoving = false;
    // Scroll position and tab animation are both set again from currTapIndex, so that they agree
    // even if a move was interrupted.
    uiCenter->ScrollToPage(currTapIndex);
    PlayTab(currTapIndex, true);
    FrizoSoundManager::instance->PlayBgm("OutGameBGM");

    // The caller can name a sub screen to open together with the lobby. With another kind of
    // option, or none, the lobby just opens by itself.
    const auto reserved = OptionAs<MainMenuOpenOption>(option);
    if (reserved && reserved->reservedSubUI_ != eOutGameSubUIType_None) {
        FrizoOutGameUIManager::Instance()->OpenSubUI(reserved->reservedSubUI_, reserved->openOption_);
    }
    // The level is the stage to play next, so it passes the last stage once that one is won: with
    // 100 stages, level 101 is all clear and level 100 is not.
    allClear = Level() > Table<FrizoEpisodeTable>().GetLastStage();
    // The player's record disagrees with the progress, for instance right after the last stage was
    // won or when new stages were added, so the league is set again by the server's time.
    if (allClear != Player().ChampionsLeagueInfo.bIsChampionsLeague) {
        FrizoEventManager::Instance()->SetChampionsLeagueEvent(ServerSyncTimeManager::NowMs());
    }
    // Goes before AskForNickname, which stays silent while the popup opened here is showing.
    AnnounceEpisode();
    AskForNickname();
    ShowContents();
    FollowNetwork();
}

void FrizoLobby::RefreshLobby() {
    // Starts from the ordinary play button, before the league event is worked out again.
    objChamsStartBtn->SetActive(false);
    objStartBtn->SetActive(true);
    FrizoEventManager::Instance()->SetChampionsLeagueEvent(ServerSyncTimeManager::NowMs());
    // Behind the boss map it can wait: the next opening shows everything afresh.
    if (IsLive()) {
        ShowContents();
    }
}

// The opening sequence starts last, when the background, the buttons and the network state are in
// place.
void FrizoLobby::ShowContents() {
    ShowBackground();
    SetOpenContents();
    ShowNetworkState();
    StartRoutine(StartDirecting());
}

void FrizoLobby::ShowBackground() {
    // This runs again on every refresh, and without the removal the old backgrounds would pile up
    // under the sprite's node.
    if (objAnimatedBg) {
        objAnimatedBg->Destroy();
    }
    const Episode& episode = CurrentEpisode();
    objAnimatedBg =
        FrizoResourceManager::Instance()->LoadEpisodeBackground(episode.bgSkeletonName, kBackgroundOrder, "UI");
    if (objAnimatedBg) {
        objAnimatedBg->SetParent(spriteBG->GetNode());
    }
    // Shows either the animated background or the flat picture, never both. Only the sprite itself
    // is disabled, not its node, because the animated background hangs below that node and would
    // vanish with it.
    spriteBG->SetEnabled(!objAnimatedBg);
    spriteBG->SetSprite(objAnimatedBg ? "" : episode.bgSpriteName);
}

void FrizoLobby::AnnounceEpisode() {
    // The key contains the level, so each episode has its own mark.
    const std::string key = Format(FrizoSaveLocalUtil::strUnlockedEpisode, Level());
    // Passes only on the first stage of an episode other than the first one, and only until the
    // mark is saved. If an episode starts at stage 21, level 21 announces it, while levels 20 and
    // 22 do not.
    if (Level() > 1 && Level() == CurrentEpisode().episodeRange.First && FrizoSaveLocalUtil::GetValue(key, true)) {
        FrizoSaveLocalUtil::SaveValue(key, false);
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Episodeunlocked);
    }
}

// A new episode's popup asks when it closes, rather than give way to the question and be lost.
void FrizoLobby::AskForNickname() {
    // Checked at every opening, so a player who is still below the level or in airplane mode now
    // can be asked at a later one.
    const FrizoUserInfo& player = Player();
    if (Level() < player.constValue.UnlockedTutoNickName || FrizoConnectionState::IsAirplaneMode() ||
        !player.nickname.empty() || FrizoOutGameUIManager::Instance()->IsShowing(eOutGamePopUpUIType_Episodeunlocked)) {
        return;
    }
    if (player.IsShowTutorial(eOutGameTutorialType_NICKNAME)) {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_NameSelect);
    } else {
        FrizoOutGameTutorialManager::I()->Init(eOutGameTutorialType_NICKNAME);
    }
}

// Jumps straight to the wallet's amount; UpdateCost is the one that counts.
void FrizoLobby::SetCoinCount() {
    uiGoldCountLabel->SetText(FormatNumber(Player().GoodsInfo.GetGold(), "N0"));
}

// The fly-in will count the label up to the real amount.
void FrizoLobby::ShowGoldBeforeCheckMateReward() {
    if (!FrizoUILobbyItemGet::ContainQueue(FrizoUILobbyItemGet::eRewardType::CheckMate)) {
        return;
    }
    // The reward is already part of the balance, so it is taken off for show only. With 1,500 gold
    // and a reward of 100, the label starts at 1,400.
    const int reward = FrizoEventManager::CheckMateGold();
    uiGoldCountLabel->SetText(FormatNumber(Player().GoodsInfo.GetGold() - reward, "N0"));
}

// Moves just the label and leaves the wallet alone, so the caller must pass amounts that match it.
void FrizoLobby::UpdateCost(int64_t now, int64_t end) {
    CostDirector::UpdateCost(uiGoldCountLabel, now, end, "{0}");
}

void FrizoLobby::OnLobbyGoldCountAsked(int64_t now, int64_t end, const std::function<Routine()>& then) {
    UpdateCost(now, end);
    // The follow-up is optional. It starts right after the count has begun and does not wait for
    // it to finish.
    if (then) {
        StartRoutine(then());
    }
}

void FrizoLobby::LobbyRewardGetProcessing() {
    // A lobby without this component shows no fly-in.
    if (lobbyRewardGet) {
        lobbyRewardGet->Show();
    }
}

// The lobby does not compete for the back key: it takes a press that finds nothing open.
void FrizoLobby::Update() {
    if (!Input::BackDown()) {
        return;
    }
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I();
    // Worked out only on a frame with a press, and true only if no popup, sub screen, loading
    // popup or consent popup is up and no tutorial holds the key. The tutorial manager may be
    // absent, which counts as not holding it.
    isExitAsked = !ui->CurPopUpUI && !ui->CurSubUI && !FrizoLoadingManager::Instance()->IsShowingPopup() &&
                  !AUserConsentPopup::AnyShown() && !(tutorials && tutorials->IsEscapeKeyHeld());
}

// Late, or the warning would take the same press as its answer.
void FrizoLobby::LateUpdate() {
    // Reading the flag also clears it, so one press opens one warning.
    if (std::exchange(isExitAsked, false)) {
        const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
        ui->OpenPopUpUI(eOutGamePopUpUIType_EndWarning, ExitGameOption([ui] { ui->ClosePopUpUI(nullptr, true); }));
    }
}

}  // namespace frizo
