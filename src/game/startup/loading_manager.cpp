// The roads into a stage and out of it, and their loading screens.
#include "game/startup/loading_manager.h"

#include "engine/draw/label.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/screens/overlays/loading_transition.h"
#include "game/screens/popups/simple_popup.h"
#include "game/screens/ui_manager.h"
#include "game/startup/intro/intro.h"
#include "game/startup/scene_names.h"
#include "game/startup/stage_manager.h"
#include "game/startup/title/title_controller.h"

namespace frizo {
namespace {

// Plays one half of a transition: isPreLoading is true on the way into a load and false on the way
// out. The caller's next step is handed over as a callback, so the flow goes on from the
// transition and not from the caller.
void ShowTransition(LoadingTransition& transition, bool isPreLoading, std::function<void()> next) {
    transition.GetNode().SetActive(true);
    transition.ShowAnim(isPreLoading, std::move(next));
}

bool IsBossOn() {
    return Player().BossStageInfo.bIsBossOn;
}

}  // namespace

COMPONENT(FrizoLoadingManager) {
    FIELDS(loadingIndicator, loadingUI, bossLoadingUI, introUI, titleController, trUiRoot);
    FIELDS(accountWarningPopup, msgPopup, errorPopup);
    FIELDS(LInGameLoadingName, LOutGameLoadingName, LBossGameLoadingName, fShowTime);
}

void FrizoLoadingManager::Awake() {
    FrizoUserInfoManager::OnStageBundlesOpened().Add(this, [this] { bIsStageLoad = true; });
}

void FrizoLoadingManager::ShowPreLoading() {
    ShowTransition(*loadingUI, true, [this] { InGameLoad(); });
}

void FrizoLoadingManager::ShowPreBossLoading() {
    ShowTransition(*bossLoadingUI, true, [this] { InGameLoad(); });
}

void FrizoLoadingManager::ShowPreBossMapLoading(int nType) {
    // Type 0 leads to the boss map and any other value to the lobby. The same flag picks the half
    // of the transition.
    const bool toBossMap = nType == 0;
    ShowTransition(*bossLoadingUI, toBossMap, [toBossMap] {
        FrizoOutGameUIManager::Instance()->OpenMainUI(toBossMap ? eOutGameMainUIType_EvilSpider
                                                                : eOutGameMainUIType_LOBBY);
    });
}

void FrizoLoadingManager::ShowPostLoading() {
    // LoadInGame and LoadOutGame also hide the screen themselves; hiding it twice does no harm.
    ShowTransition(*loadingUI, false, [this] { SetLoadingUIOff(); });
}

void FrizoLoadingManager::ShowPostBossLoading() {
    ShowTransition(*bossLoadingUI, false, [this] { SetLoadingUIOff(); });
}

void FrizoLoadingManager::InGameLoad() {
    // Entering a stage wipes the result of the last one, which LoadOutGame would otherwise still
    // find.
    nStageClearFlag = 0;
    bShowNextStageInfo = false;
    StartRoutine(LoadInGame());
}

Routine FrizoLoadingManager::LoadInGame() {
    FrizoSoundManager::instance->PlayFx("TransitionSound");
    // Additive, so the present scene stays loaded while the loading screen comes up.
    co_await Scenes::Load(kLoadingScene, LoadMode::Additive);
    ShowLoadingScreen(IsBossOn() ? LBossGameLoadingName : LInGameLoadingName);
    // The wait comes before the load and is not shortened by it: with fShowTime at 2 and a load of
    // 3 seconds, the screen stays for about 5. Real seconds keep a changed time scale out of it.
    co_await RealSeconds(fShowTime);
    co_await Scenes::Load(kGameScene);
    IsBossOn() ? ShowPostBossLoading() : ShowPostLoading();
    // The transition is already up at this point, so the loading screen does not vanish before
    // something else covers the change.
    SetLoadingUIOff();
}

void FrizoLoadingManager::InGameLoadIntro() {
    nStageClearFlag = 0;
    bShowNextStageInfo = false;
    StartRoutine(InGameLoadAfterIntro());
}

// The first stage loads behind the film and appears once the film has ended or been skipped.
Routine FrizoLoadingManager::InGameLoadAfterIntro() {
    const SceneOperation load = Scenes::Load(kGameScene);
    // Must directly follow the load, or a quick one could open the stage in the middle of the
    // film.
    load.AllowActivation(false);
    co_await Until([this, load] {
        // Polled until the load is done. Once the film is over these calls may repeat, which
        // changes nothing.
        if (introUI->isIntroFinish) {
            introUI->GetNode().SetActive(false);
            load.AllowActivation(true);
        }
        return load.IsDone();
    });
}

void FrizoLoadingManager::OutGameLoad(int clearFlag, bool showNextStageInfo) {
    nStageClearFlag = clearFlag;
    bShowNextStageInfo = showNextStageInfo;
    StartRoutine(LoadOutGame());
}

Routine FrizoLoadingManager::LoadOutGame() {
    co_await Scenes::Load(kLoadingScene, LoadMode::Additive);
    ShowLoadingScreen(IsBossOn() ? LBossGameLoadingName : LOutGameLoadingName);
    // Has to come after ShowLoadingScreen, which chooses the screen whose labels are changed.
    SetLoadingText("Lobby_Loading");
    co_await RealSeconds(fShowTime);

    FrizoStageManager& stages = *FrizoStageManager::Instance();
    // The result is passed on while the game scene is still loaded. Any flag other than the two
    // named here counts as a failure.
    if (nStageClearFlag == kBackToLobby) {
        stages.OnStageSuccess(bShowNextStageInfo);
    } else if (nStageClearFlag == kBackToBossMap) {
        stages.OnBossStageSuccess(bShowNextStageInfo);
    } else {
        stages.OnStageFail();
    }
    co_await Scenes::Unload(kGameScene);
    // The clear flag decides here, while the loading screen above went by the player's boss flag.
    nStageClearFlag == kBackToBossMap ? ShowPostBossLoading() : ShowPostLoading();
    SetLoadingUIOff();
}

void FrizoLoadingManager::ShowLoadingScreen(const std::vector<std::string>& names) {
    // One that is still up would never be hidden again.
    SetLoadingUIOff();
    // The list must hold at least one name.
    const std::string& name = Random::Pick(names);
    // The reference points into the cache: a new name yields an empty handle, which is filled in
    // place below, so later calls reuse the same screen.
    Handle<Node>& screen = dicCachedLoadingScreen[name];
    if (!screen) {
        screen = Instantiate(Templates::Get("Common/Loading/" + name), trUiRoot);
    }
    currentLoadingScreen = screen;
    screen->SetActive(true);
}

void FrizoLoadingManager::SetLoadingText(std::string_view key) {
    // Needs a current screen. Every label under it gets the same text.
    for (const Handle<Label>& label : currentLoadingScreen->GetComponentsInChildren<Label>()) {
        label->SetText(Localized(OutGame, key));
    }
}

void FrizoLoadingManager::SetLoadingUIOff() {
    // Empty until the first loading screen has been shown, as on the road through the intro.
    if (currentLoadingScreen) {
        currentLoadingScreen->SetActive(false);
    }
}

void FrizoLoadingManager::ShowLoginProcess() {
    // Borrows a lobby loading screen without a timer; it stays until HideLoginProcess or another
    // flow takes it down.
    ShowLoadingScreen(LOutGameLoadingName);
    SetLoadingText("Lobby_Refreshing");
}

void FrizoLoadingManager::HideLoginProcess() {
    SetLoadingUIOff();
}

bool FrizoLoadingManager::IsShowLoadingScreen() const {
    // The handle stays set after hiding, so the node's active state has to be asked as well.
    return currentLoadingScreen && currentLoadingScreen->IsActive();
}

void FrizoLoadingManager::ShowLoadingIndicator(bool on) {
    loadingIndicator->SetActive(on);
}

bool FrizoLoadingManager::IsShowLoadingIndicator() const {
    return loadingIndicator->IsActive();
}

}  // namespace frizo
