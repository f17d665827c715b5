// What the lessons that open with an animation do in the lobby once that animation has been tapped away, and the log
// that every lesson writes when it starts.
#include "engine/draw/panel.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "game/analytics/firebase_manager.h"
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/lobby/lobby.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/shop/shop_bundle.h"
#include "game/player/shop/shop_tab.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr Vec2 kNoOffset{0, 0};

}  // namespace

void FrizoOutGameTutorialManager::PlayLobbyButton(TutorialSlot slot, std::string_view state, int layer) {
    const Handle<Panel>& panel = this->*SlotOf(slot).panel;
    if (!panel) {
        return;
    }
    if (const Handle<Animator> animator = panel->GetNode().GetComponentInParent<Animator>()) {
        animator->Play(state, layer);
    }
}

void FrizoOutGameTutorialManager::InitCrownRushLobby() {
    bisCrownRushLobbyTutoOn = true;
    DarkenLobby(TutorialSlot::CrownRush);
    PlayLobbyButton(TutorialSlot::CrownRush, "Lobby_Btn_CrownRush_tutorial", kCrownRushLayer);
    lessonScreen = FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_TutorialCrownRush);
}

void FrizoOutGameTutorialManager::InitDailyMissionLobby() {
    DarkenLobby(TutorialSlot::DailyMission);
    PlayLobbyButton(TutorialSlot::DailyMission, "Lobby_Btn_DailyMission_open", kDailyMissionLayer);
}

void FrizoOutGameTutorialManager::InitZubkinsPartyLobby() {
    bisZubkinsPartyTutoOn = true;
    DarkenLobby(TutorialSlot::TeamChest);
    PlayLobbyButton(TutorialSlot::TeamChest, "Lobby_Btn_Zubkins_tutorial", kTeamChestLayer);
    lessonScreen = FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_TeamChest);
}

void FrizoOutGameTutorialManager::InitEvilSpiderLobby() {
    DarkenLobby(TutorialSlot::Boss);
    PointAt(tutorialFingerRight, TutorialSlot::Boss, kNoOffset);
    lessonScreen = FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Tutorial_EvilSpider_Lobby);
}

Handle<FrizoUIShop> FrizoOutGameTutorialManager::Shop() {
    const Handle<FrizoLobby> lobby = FrizoLobby::Instance();
    return lobby ? lobby->GetNode().GetComponentInChildren<FrizoUIShop>(Inactive::Include) : nullptr;
}

// The pass's cell is absent when the pass is owned or not on sale, and then there is nothing to point at. Its tip stays
// on the cell until the pass is bought, which may be never: so it darkens nothing and leaves the back key alone. The
// cell lives on the lobby, and goes below whatever opens over it.
void FrizoOutGameTutorialManager::InitChallengPass2() {
    FrizoUserInfo& player = Player();
    if (player.IsShowTutorial(eOutGameTutorialType_CHALLENGEPASS2)) {
        return;
    }
    const Handle<FrizoUIShop> shop = Shop();
    const Handle<FrizoUIShopBundle> bundle = shop ? shop->challangeBundle : nullptr;
    if (!bundle || !bundle->GetNode().IsActiveInTree()) {
        return;
    }
    player.ShowTutorial(eOutGameTutorialType_CHALLENGEPASS2);
    eTutorialType = eOutGameTutorialType_CHALLENGEPASS2;
    for (const Handle<Panel>& lifted : {bundle->panel, bundle->panel2}) {
        if (lifted) {
            LiftPart(lifted, {SortingLayer::Named(kLiftedLayer), lifted->order}, {lifted->layer, lifted->order});
        }
    }
    bundle->setTuto();
}

void FrizoOutGameTutorialManager::LogTutorialEnter(int level, std::string_view parameterName,
                                                   std::string_view parameterValue) {
    LogPairs parameters;
    if (parameterName.find("Item") != std::string_view::npos) {
        if (const Handle<FrizoUserInfoManager> users = FrizoUserInfoManager::Instance()) {
            parameters = users->GetUserInfoForLog();
        }
    }
    parameters.push_back({"Level", int64_t{level}});
    parameters.push_back({std::string(parameterName), std::string(parameterValue)});
    FrizoFirebaseManager::LogCustomEvent("TutorialEnter", parameters);
    if (const Handle<TarvolinAnalyticsManager> analytics = SceneInstance<TarvolinAnalyticsManager>()) {
        analytics->LogEvent_TUTORIAL_STAGE_COMPLETED(level, Format("{0}_{1}", parameterName, parameterValue));
    }
}

void FrizoOutGameTutorialTarget::Awake() {
    const Handle<FrizoOutGameTutorialManager> manager = FrizoOutGameTutorialManager::I();
    if (!manager) {
        return;  // A gallery or a test shows the lobby without the out-game scene.
    }
    Panel& panel = GetNode().GetOrAddComponent<Panel>();
    // The finger's own spot, so that it comes and goes with what it points at.
    Node& pointed = anchor ? *anchor : GetNode();
    Node& spot = pointed.CreateChild("LessonFinger");
    spot.position = fingerOffset;
    manager->Register(slot, &panel, &spot, sprite);
}

}  // namespace frizo
