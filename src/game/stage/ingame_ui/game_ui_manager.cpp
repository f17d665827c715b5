/*
 * Controls the interface around the board: buttons, item selection, layers, goal icons and praise.
 * Selecting an item dims the rest of the interface and leaves one button touchable, and
 * deselecting undoes this. The selected item and the earned praise live in the game manager, so
 * several methods here read or clear its state. Other helpers convert between world and layout
 * positions and pass an animation event on as the stage's success.
 */
#include "game/stage/ingame_ui/game_ui_manager.h"

#include "engine/draw/panel.h"
#include "engine/draw/screen.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "game/foundation/basics/singleton.h"
#include "game/foundation/pools/game_object_manager.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/lobby/events/daily_mission/item_count.h"
#include "game/stage/board/stage_manager.h"
#include "game/stage/effects/presentation/root_shake_effect.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/hud/boss_ingame_counter.h"
#include "game/stage/ingame_ui/hud/mission_icon.h"
#include "game/stage/ingame_ui/hud/star_info.h"
#include "game/stage/ingame_ui/hud/turn_info.h"
#include "game/stage/ingame_ui/hud_layers.h"
#include "game/stage/ingame_ui/items/item_button.h"
#include "game/stage/ingame_ui/items/select_item_message.h"

namespace frizo {
namespace {

constexpr float kHurriedIntroSpeed = 2;
// Sound number of the first praise phase; the later phases follow on from it.
constexpr int kFirstPraiseSound = 124;

// Shows the group that has an icon for each goal, and returns its icons.
std::vector<Handle<FrizoMissionIcon>> ShowGoalGroup(const std::vector<Handle<Node>>& groups, size_t goals) {
    for (size_t i = 0; i < groups.size(); ++i) {
        // Group i holds i + 1 icons, so 3 goals show the group at index 2 and hide the others.
        groups[i]->SetActive(i + 1 == goals);
    }
    // Must come before the subtraction below: goals is unsigned, and 0 - 1 would wrap to a huge
    // index. More goals than groups make at() throw.
    if (goals == 0) {
        return {};
    }
    return groups.at(goals - 1)->GetComponentsInChildren<FrizoMissionIcon>(Inactive::Include);
}

}  // namespace

COMPONENT(FrizoGameUIManager) {
    FIELDS(uiUIRoot, trUiRoot, turnInfo, starInfo, pauseButton, pState, pStateMission, uiChar, btnItem);
    FIELDS(dialogs, selectItemMessage, objMissionGroup, objEffectMission, objMissionIcon, objEffectMissionIcon);
    FIELDS(obj5MoveLeft, objShuffleMsg, objBossAttackText, objIngameRecomandItem, aniRecomaandItem);
    FIELDS(gameStartMessage, strStartAniName, gameEndMessageStar1, gameEndMessageStar23, aniMissionClear, Zubly);
    FIELDS(objBoss, EvilSpider, EvilCounter, EvilCounterPanel, objMidBoss, Slinder, SlinderCounter,
           SlinderCounterPanel);
    HANDLERS(OnPauseButtonDown, CloseIngameShop);
}

Handle<FrizoGameUIManager> FrizoGameUIManager::GetInstance() {
    return SceneInstance<FrizoGameUIManager>();
}

void FrizoGameUIManager::Awake() {
    rootShake = Scenes::FindComponent<FrizoRootShakeEffect>();
    // Inactive nodes are searched too, so the counter is found even while it is hidden.
    objDailyMission = GetNode().GetComponentInChildren<DailyMission_Item_Count>(Inactive::Include);
    FindDialogs();
}

void FrizoGameUIManager::Update() {
    FrizoEscapeKeyProcess::Update();
    if (gameStartMessage->GetNode().IsActive()) {
        // Holding a finger down plays the intro at double speed. The speed is set on each update,
        // so letting go brings it back to normal.
        const float speed = Input::PointerHeld() ? kHurriedIntroSpeed : 1;
        gameStartMessage->speed = speed;
        objEffectMission->GetComponent<Animator>()->speed = speed;
    }
}

void FrizoGameUIManager::SetItemButtonsTouchable(bool touchable) {
    for (const Handle<FrizoUIItemButton>& button : btnItem) {
        button->SetTouchable(touchable);
    }
}

void FrizoGameUIManager::SetPauseTouchable(bool touchable) {
    // Adds the collider if the button has none yet, so this works whichever call comes first.
    pauseButton->GetOrAddComponent<Collider>().SetEnabled(touchable);
}

void FrizoGameUIManager::SetButtonsTouchable(bool touchable) {
    SetItemButtonsTouchable(touchable);
    SetPauseTouchable(touchable);
}

// Returns null if no button carries the item, which callers have to check.
Handle<FrizoUIItemButton> FrizoGameUIManager::GetItemButton(eGoodsType itemId) const {
    const auto found = std::ranges::find(btnItem, itemId, [](const auto& button) { return button->nItemId; });
    return found == btnItem.end() ? nullptr : *found;
}

// The button is looked up before anything is changed, so an item without one leaves the interface
// as it was. The pause button is blocked during the selection, until DeselectItem frees it.
void FrizoGameUIManager::SelectItem(eGoodsType itemId) {
    const Handle<FrizoUIItemButton> chosen = GetItemButton(itemId);
    if (!chosen) {
        return;
    }
    SetPauseTouchable(false);
    pauseButton->GetComponentInParent<Panel>()->SetLayer(kHudDimmedLayer);
    selectItemMessage->Enable(true, itemId);
    for (const Handle<FrizoUIItemButton>& button : btnItem) {
        // The chosen button stays touchable on the normal layer, while the others are blocked and
        // dimmed.
        const bool isChosen = button == chosen;
        button->Select(isChosen);
        button->SetTouchable(isChosen);
        button->panel->SetLayer(isChosen ? kHudLayer : kHudDimmedLayer);
    }
}

// Restores the interface but leaves nSelectItemId alone. CancelItem is the variant that clears it
// as well.
void FrizoGameUIManager::DeselectItem() {
    FrizoGameManager& game = *FrizoGameManager::I();
    if (game.nSelectItemId == eGoodsType_NONE) {
        return;
    }
    // The recommendation is reset even when the item has no button, so its waiting time starts
    // again from zero.
    game.bIsShowRecommandItem = false;
    game.fRecommnadItemCheckTime = 0;
    if (!GetItemButton(game.nSelectItemId)) {
        return;
    }
    SetButtonsTouchable(true);
    pauseButton->GetComponentInParent<Panel>()->SetLayer(kHudLayer);
    selectItemMessage->Enable(false);
    for (const Handle<FrizoUIItemButton>& button : btnItem) {
        button->Select(false);
        button->panel->SetLayer(kHudLayer);
    }
}

void FrizoGameUIManager::CancelItem() {
    // The order matters: with the id already cleared, DeselectItem would return at once and leave
    // the interface dimmed.
    DeselectItem();
    FrizoGameManager::I()->nSelectItemId = eGoodsType_NONE;
}

void FrizoGameUIManager::ItemOn() {
    SetTopLayer(kHudDimmedLayer);
}

void FrizoGameUIManager::ItemOff() {
    SetTopLayer(kHudLayer);
}

// The bosses are held as skeletons rather than panels, so the panel to move is looked up among
// their parents.
void FrizoGameUIManager::SetTopLayer(std::string_view layer) {
    for (const Handle<Panel>& panel : {pState, pStateMission, uiChar, EvilCounterPanel, SlinderCounterPanel}) {
        panel->SetLayer(layer);
    }
    for (const Handle<Skeleton>& boss : {EvilSpider, Slinder}) {
        boss->GetNode().GetComponentInParent<Panel>()->SetLayer(layer);
    }
}

bool FrizoGameUIManager::IsItemEffectRunning() const {
    return itemEffectObject && itemEffectObject->IsActive();
}

void FrizoGameUIManager::SetMissionIcon() {
    const FrizoMissionInfo& mission = Board().stageInfo.missionInfo;
    // Block and cell goals share one row: 2 of one and 1 of the other need the group for 3. The
    // row in the stage and the one in the intro effect are chosen by the same number.
    const size_t goals = mission.lBlockData.size() + mission.lCellData.size();
    lMissionIcon = ShowGoalGroup(objMissionIcon, goals);
    lEffectMissionIcon = ShowGoalGroup(objEffectMissionIcon, goals);
}

void FrizoGameUIManager::PlayPraise() {
    // A reference, so that the exchange below clears the state in the game manager itself.
    eEncourage& earned = FrizoGameManager::I()->eEncourageState;
    if (earned < eEncourage_PHASE1 || earned > eEncourage_PHASE4) {
        return;
    }
    // Taken and cleared in one step, so each earned praise plays once. It is used up even if no
    // praise object can be created.
    const int phase = std::exchange(earned, eEncourage_NONE);
    if (const Handle<Node> praise = GameObjectManager::I()->CreateGameObject("Effect", "Praise")) {
        praise->SetParent(trUiRoot);
        praise->scale = {1, 1};
        praise->SetActive(true);
        praise->GetComponent<Animator>()->Play(Format("Ingame_Praise_text{0}", phase));
        // The first phase plays sound 124, and a phase one higher plays 125.
        GameSoundManager::I()->PlaySound("FX", std::to_string(kFirstPraiseSound + phase - eEncourage_PHASE1));
    }
}

// The centre of the view becomes the layout's origin. UIToWorld is the exact reverse, so a change
// to one must be made in both.
Vec2 FrizoGameUIManager::WorldToUI(Vec2 pos) {
    return (pos - Screen::View().Centre()) * kLayoutUnitsPerWorldUnit;
}

Vec2 FrizoGameUIManager::UIToWorld(Vec2 pos) {
    return Screen::View().Centre() + pos / kLayoutUnitsPerWorldUnit;
}

COMPONENT(FrizoAnimationEventController) {
    // Called by name from an animation, so the stage counts as won at the moment the animation
    // chooses.
    HANDLERS(SetSuccess);
}

void FrizoAnimationEventController::SetSuccess() {
    FrizoGameManager::I()->SetState(eState_SUCCESS);
}

}  // namespace frizo
