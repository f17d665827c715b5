#include "game/lobby/tutorial/outgame_tutorial_manager.h"

#include "engine/draw/panel.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "game/foundation/basics/singleton.h"
#include "game/lobby/components/daily_mission_lobby_component.h"
#include "game/lobby/lobby.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/screens/bases/outgame_lessons.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr int kLiftedOrder = 200;
constexpr int kLiftedBossSpriteOrder = 201;
constexpr int kRestoredBossSpriteOrder = 104;
constexpr int kRestoredFeatureOrder = 102;  // The event buttons of the lobby.
constexpr int kRestoredBarOrder = 106;      // The play button and the tabs.
constexpr Vec2 kDownFingerOffset{0, 30};
constexpr double kInfiniteHeartGiftSeconds = 1800;

// What Init does for a lesson that points at a button: the button, its popup, the finger and the log.
struct PointingLesson {
    eOutGameTutorialType type;
    TutorialSlot slot;
    eOutGamePopUpUIType popup;
    bool fingerDown;
    int logLevel;
    std::string_view logValue;
};

constexpr PointingLesson kPointingLessons[] = {
    {eOutGameTutorialType_STARCHEST, TutorialSlot::StarChest, eOutGamePopUpUIType_TutorialStarCollect, false, 3,
     "StarCollect"},
    {eOutGameTutorialType_AUTOLEVEL, TutorialSlot::StartBtn, eOutGamePopUpUIType_TutorialAutoStart, false, 3,
     "AutoStart"},
    {eOutGameTutorialType_STARCHESTGET, TutorialSlot::StarChest, eOutGamePopUpUIType_TutorialStarCollectGet, false, 9,
     "StarCollectGetReward"},
    {eOutGameTutorialType_WHATISNEXT, TutorialSlot::WhatIsNext, eOutGamePopUpUIType_TutorialWhatIsNext, false, 10,
     "WhatIsNext"},
    {eOutGameTutorialType_TEAMOPEN, TutorialSlot::Team, eOutGamePopUpUIType_TutorialTeam, true, 21, "TeamOpen"},
    {eOutGameTutorialType_CHALLENGEPASS, TutorialSlot::Shop, eOutGamePopUpUIType_TutorialChallengePass, true, 42,
     "ChallengePass"},
};

// The item lessons: a popup that grants the item when it closes.
struct ItemLesson {
    eOutGameTutorialType type;
    eOutGamePopUpUIType popup;
    int logLevel;
    std::string_view logValue;
};

constexpr ItemLesson kItemLessons[] = {
    {eOutGameTutorialType_ITEMHAMMER, eOutGamePopUpUIType_TutorialHammer, 10, "Gun"},
    {eOutGameTutorialType_ITEMPUNCH, eOutGamePopUpUIType_TutorialPunch, 13, "Car"},
    {eOutGameTutorialType_ITEMIRON, eOutGamePopUpUIType_TutorialIron, 17, "Weight"},
    {eOutGameTutorialType_ITEMSHUFFLE, eOutGamePopUpUIType_TutorialShuffle, 20, "Fan"},
};

// The lessons that open with an animation, and the button that their lobby step then lifts (none for the team chest,
// whose button is shown whenever its lesson starts).
struct OpeningLesson {
    eOutGameTutorialType type;
    eOutGamePopUpUIType popup;
    std::optional<TutorialSlot> slot;
};

const OpeningLesson kOpeningLessons[] = {
    {eOutGameTutorialType_TEAMCHEST, eOutGamePopUpUIType_ZubkinsParty_Open, TutorialSlot::TeamChest},
    {eOutGameTutorialType_DAILYMISSION, eOutGamePopUpUIType_DailyMission_Open, TutorialSlot::DailyMission},
    {eOutGameTutorialType_CROWNRUSH, eOutGamePopUpUIType_CrownRush_Open, TutorialSlot::CrownRush},
    {eOutGameTutorialType_EVILSPIDER_OPEN, eOutGamePopUpUIType_EvilSpider_Open, TutorialSlot::Boss},
};

template <class Lesson, size_t N>
const Lesson* Find(const Lesson (&lessons)[N], eOutGameTutorialType type) {
    const auto found = std::ranges::find(lessons, type, &Lesson::type);
    return found == std::end(lessons) ? nullptr : &*found;
}

Handle<FrizoOutGameUIManager> Screens() {
    return FrizoOutGameUIManager::Instance();
}

}  // namespace

COMPONENT(FrizoOutGameTutorialManager) {
    FIELDS(objOutTutorialBack, tutorialFingerDown, tutorialFingerRight, fingerHome);
}

COMPONENT(FrizoOutGameTutorialTarget) {
    FIELDS(slot, anchor, sprite, fingerOffset);
}

Handle<FrizoOutGameTutorialManager> FrizoOutGameTutorialManager::I() {
    return SceneInstance<FrizoOutGameTutorialManager>();
}

void FrizoOutGameTutorialManager::Awake() {
    ClaimSceneInstance(this);
    FrizoOutGameLessons::escapeKeyHeld.Set(
        this, [self = Handle<FrizoOutGameTutorialManager>(this)] { return self->IsEscapeKeyHeld(); });
    FrizoOutGameLessons::OnReleaseEscapeKeyAsked().Add(this,
                                                       [this](eOutGameTutorialType type) { ReleaseEscapeKey(type); });
    FrizoOutGameLessons::OnFinishAsked().Add(this, [this](eOutGameTutorialType type) { OnFinishTutorial(type); });
}

// A screen may open late in a frame, after this manager's LateUpdate, as the lobby's exit question does: what a lesson
// lifted goes below it within the same call, so that no frame shows it over that screen.
void FrizoOutGameTutorialManager::Start() {
    if (const Handle<FrizoOutGameUIManager> ui = Screens()) {
        ui->screensChanged.Add(this, [this] { KeepBelowLaterScreens(); });
    }
}

void FrizoOutGameTutorialManager::OnDestroy() {
    FrizoOutGameLessons::escapeKeyHeld.Clear(this);
}

const FrizoOutGameTutorialManager::Slot& FrizoOutGameTutorialManager::SlotOf(TutorialSlot slot) {
    using M = FrizoOutGameTutorialManager;
    static const Slot kSlots[] = {
        {&M::pStarChest, &M::starchestTr, kRestoredFeatureOrder},
        {&M::pWhatIsNext, &M::whatIsNextTr, kRestoredFeatureOrder},
        {&M::pTeam, &M::teamTr, kRestoredBarOrder},
        {&M::pShop, &M::shopTr, kRestoredBarOrder},
        {&M::pStartBtn, &M::StartBtnTr, kRestoredBarOrder},
        {&M::pDailyMission, &M::DailyMissionTr, kRestoredFeatureOrder},
        {&M::pCrownRush, &M::CrownRushTr, kRestoredFeatureOrder},
        {&M::pTeamChest, &M::TeamChestTr, kRestoredFeatureOrder},
        {&M::pBoss, &M::BossTr, kRestoredFeatureOrder},
    };
    return kSlots[static_cast<int>(slot)];
}

void FrizoOutGameTutorialManager::Register(TutorialSlot slot, Handle<Panel> panel, Handle<Node> anchor,
                                           Handle<Sprite> sprite) {
    const Slot& entry = SlotOf(slot);
    this->*entry.panel = panel;
    this->*entry.anchor = anchor;
    if (slot == TutorialSlot::Boss) {
        spBoss = sprite;
    }
}

bool FrizoOutGameTutorialManager::IsShown(TutorialSlot slot) const {
    const Slot& entry = SlotOf(slot);
    const Handle<Panel>& panel = this->*entry.panel;
    const Handle<Node>& anchor = this->*entry.anchor;
    return panel && panel->GetNode().IsActiveInTree() && anchor && anchor->IsActiveInTree();
}

void FrizoOutGameTutorialManager::Lift(TutorialSlot slot) {
    const Slot& entry = SlotOf(slot);
    if (const Handle<Panel>& panel = this->*entry.panel) {
        LiftPart(panel, {panel->layer, kLiftedOrder}, {panel->layer, entry.restoredOrder});
    }
    if (slot == TutorialSlot::Boss && spBoss) {
        LiftPart(spBoss, {spBoss->layer, kLiftedBossSpriteOrder}, {spBoss->layer, kRestoredBossSpriteOrder});
    }
}

// The free heart flies to the lives counter, which stays in sight above the popup's dark while the bar's buttons wait
// behind their shield.
void FrizoOutGameTutorialManager::LiftTopBar() {
    const Handle<FrizoLobby> lobby = FrizoLobby::Instance();
    if (!lobby || !lobby->pTop) {
        return;
    }
    lobby->ShieldTop(true);
    const Handle<Panel>& bar = lobby->pTop;
    LiftPart(bar, {SortingLayer::Named(kLiftedLayer), bar->order}, {bar->layer, bar->order});
}

void FrizoOutGameTutorialManager::ShieldTopBar(bool shielded) {
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->ShieldTop(shielded);
    }
}

void FrizoOutGameTutorialManager::LiftPart(Handle<Sorted> part, Placing lifted, Placing resting) {
    liftedParts.push_back({part, lifted, resting});
    PlaceLiftedParts(!isLowered);
    HoldLobbyPages();
}

// While a lesson holds the lobby over what it lifted, with its word or its dark, no drag turns the lobby's page,
// wherever it begins: on the lifted button, on the word or on a list. A drag under way when the hold begins goes
// back to its page.
void FrizoOutGameTutorialManager::HoldLobbyPages() {
    const bool holds = !liftedParts.empty() && IsLessonShown();
    if (holds == isHoldingPages) {
        return;
    }
    isHoldingPages = holds;
    if (holds) {
        Input::CancelTouch();
    }
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->HoldPages(holds);
    }
}

bool FrizoOutGameTutorialManager::KeepButtonInSight() {
    if (!lessonSlot || !IsShown(*lessonSlot)) {
        return true;
    }
    const Node& button = (this->*SlotOf(*lessonSlot).panel)->GetNode();
    if (Screen::View().Contains(button.WorldPosition())) {
        return true;
    }
    const Handle<FrizoLobby> lobby = FrizoLobby::Instance();
    return lobby && lobby->ShowPageOf(button);
}

void FrizoOutGameTutorialManager::PlaceLiftedParts(bool lifted) {
    for (const LiftedPart& entry : liftedParts) {
        if (entry.part) {
            const Placing& placing = lifted ? entry.lifted : entry.resting;
            entry.part->layer = placing.layer;
            entry.part->order = placing.order;
        }
    }
}

void FrizoOutGameTutorialManager::Restore(TutorialSlot slot) {
    const Slot& entry = SlotOf(slot);
    if (const Handle<Panel>& panel = this->*entry.panel) {
        panel->SetOrder(entry.restoredOrder);
    }
    if (slot == TutorialSlot::Boss && spBoss) {
        spBoss->SetOrder(kRestoredBossSpriteOrder);
    }
}

// The lesson is over, or another takes its place: what it lifted goes back for good.
void FrizoOutGameTutorialManager::DropLiftedParts() {
    PlaceLiftedParts(false);
    liftedParts.clear();
    isLowered = false;
    HoldLobbyPages();
}

// The lesson lives on its popup while that shows, on its dialog while that shows, and else on the lobby, where its
// lifted parts are. Popups stand over the dialogs, and the dialogs over the lobby.
bool FrizoOutGameTutorialManager::IsCovered() const {
    const Handle<FrizoOutGameUIManager> ui = Screens();
    if (!ui) {
        return false;
    }
    const bool onPopup = lessonScreen && lessonScreen == ui->CurPopUpUI.Get();
    const bool onDialog = lessonScreen && lessonScreen == ui->CurSubUI.Get();
    return (ui->CurPopUpUI && !onPopup) || (ui->CurSubUI && !onPopup && !onDialog);
}

// What a lesson lifts may lie above every screen, as the pass's cell does on the lifted layer: it stands where it stood
// for as long as a screen shows over the lesson's, and no part of it shows through that screen or takes its taps. Asked
// whenever the screens change, and once a frame as well, since a lesson names its own screen only once that has opened.
void FrizoOutGameTutorialManager::KeepBelowLaterScreens() {
    if (liftedParts.empty()) {
        return;
    }
    const bool covered = IsCovered();
    if (covered == isLowered) {
        return;
    }
    isLowered = covered;
    PlaceLiftedParts(!covered);
}

void FrizoOutGameTutorialManager::PointAt(Handle<Node> finger, TutorialSlot slot, Vec2 offset) {
    const Handle<Node>& anchor = this->*SlotOf(slot).anchor;
    if (!finger || !anchor) {
        return;
    }
    finger->SetParent(anchor);
    finger->position = offset;
    finger->SetActive(true);
}

// Home again, so that a finger never goes down with the button it pointed at.
void FrizoOutGameTutorialManager::HideFinger(Handle<Node> finger) {
    if (finger) {
        finger->SetActive(false);
        finger->SetParent(fingerHome);
    }
}

// The lifted buttons lie on the Home page or on the tabs: the page turns there, and the finger lets go of whatever it
// held, so that no drag begun before the dark came carries the page away from under it. The dark holds the back key
// for as long as the button it lifts shows.
void FrizoOutGameTutorialManager::DarkenLobby(TutorialSlot slot) {
    Input::CancelTouch();
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->ShowHomePage();
    }
    objOutTutorialBack->SetActive(true);
    isPreventEscapeKey = true;
    lessonSlot = slot;
    Lift(slot);
}

bool FrizoOutGameTutorialManager::IsLessonShown() const {
    const bool isButtonShown = lessonSlot && IsTutorialBackShown() && IsShown(*lessonSlot);
    return isButtonShown || (lessonScreen && lessonScreen->GetNode().IsActiveInTree());
}

bool FrizoOutGameTutorialManager::HasLostButton() const {
    return lessonSlot && !IsShown(*lessonSlot);
}

// The lesson's popup speaks of the button it lifted: shown or waiting to come back, it goes.
void FrizoOutGameTutorialManager::CloseLessonScreen() {
    const Handle<FrizoOutGameUIManager> ui = Screens();
    if (!ui || !lessonScreen) {
        return;
    }
    if (lessonScreen == ui->CurPopUpUI.Get()) {
        ui->ClosePopUpUI(nullptr, true);
    } else {
        ui->ForgetPrevUI(*lessonScreen);
    }
}

// Whatever took the lesson's screen away (the back key, a tap elsewhere, a popup over it for good, the network taking
// its button away), the lesson was not ended: what it took is given back, and it comes again unless it counts as seen.
// A lesson never holds the player while the button it waits for is out of sight: the lobby turns to that button's
// page, and a button that no page brings back lets the lesson go.
void FrizoOutGameTutorialManager::LateUpdate() {
    if (HasLostButton()) {
        CloseLessonScreen();
    } else if (!KeepButtonInSight()) {
        CloseLessonScreen();
        LetGo();
    }
    if ((isPreventEscapeKey || IsTutorialBackShown()) && !IsLessonShown()) {
        LetGo();
    }
    HoldLobbyPages();
    KeepBelowLaterScreens();
}

void FrizoOutGameTutorialManager::LetGo() {
    LogInfo("The lesson {} has lost its screen and lets go of the lobby", EnumName(eTutorialType));
    objOutTutorialBack->SetActive(false);
    DropLiftedParts();
    switch (eTutorialType) {
        case eOutGameTutorialType_INFINITYHEART:
            ShieldTopBar(false);
            break;
        case eOutGameTutorialType_TEAMCHEST:
            PlayLobbyButton(TutorialSlot::TeamChest, Animator::kIdleState, kTeamChestLayer);
            break;
        case eOutGameTutorialType_DAILYMISSION:
            EndDailyMissionButtonLesson();
            break;
        case eOutGameTutorialType_CROWNRUSH:
            PlayLobbyButton(TutorialSlot::CrownRush, Animator::kIdleState, kCrownRushLayer);
            break;
        default:
            break;
    }
    ShowTutorialFinger(false);
    isPreventEscapeKey = false;
    bisCrownRushLobbyTutoOn = false;
    bisZubkinsPartyTutoOn = false;
    lessonScreen = nullptr;
    lessonSlot.reset();
}

void FrizoOutGameTutorialManager::ShowTutorialFinger(bool isOn) {
    if (!isOn) {
        HideFinger(tutorialFingerDown);
        HideFinger(tutorialFingerRight);
        return;
    }
    for (const Handle<Node>& finger : {tutorialFingerDown, tutorialFingerRight}) {
        if (finger && finger->Parent() != fingerHome) {
            finger->SetActive(true);
        }
    }
}

void FrizoOutGameTutorialManager::ClosePopup() {
    Screens()->ClosePopUpUI(nullptr, true);
}

void FrizoOutGameTutorialManager::Init(eOutGameTutorialType eType) {
    objOutTutorialBack->SetActive(false);
    DropLiftedParts();
    if (Find(kPointingLessons, eType)) {
        StartPointing(eType);
        return;
    }
    if (const ItemLesson* lesson = Find(kItemLessons, eType)) {
        isPreventEscapeKey = true;
        eTutorialType = eType;
        lessonSlot.reset();
        StartItem(lesson->popup);
        LogTutorialEnter(lesson->logLevel, "Item", lesson->logValue);
        return;
    }
    if (const OpeningLesson* lesson = Find(kOpeningLessons, eType)) {
        StartOpening(eType, lesson->popup);
        return;
    }
    isPreventEscapeKey = true;
    eTutorialType = eType;
    lessonScreen = nullptr;
    lessonSlot.reset();
    FrizoUserInfo& player = Player();
    switch (eType) {
        case eOutGameTutorialType_INFINITYHEART:
            lessonScreen = Screens()->OpenPopUpUI(eOutGamePopUpUIType_EventFreeHeart);
            LiftTopBar();
            LogTutorialEnter(4, "Event", "InifinityHeart");
            break;
        case eOutGameTutorialType_BOOST:
            lessonScreen = Screens()->CurSubUI;  // The ready dialog, which shows the lesson.
            LogTutorialEnter(7, "Event", "Booster");
            break;
        case eOutGameTutorialType_FREEBOOST:
            lessonScreen = Screens()->CurSubUI;
            LogTutorialEnter(7, "Event", "InitFreeBoost");
            if (player.GoodsInfo.AddUserGoods(eGoodsType_BOOSTER_FIREWORK, 1, "Tutorial")) {
                FrizoUserInfoManager::Instance()->SyncData();
            }
            break;
        case eOutGameTutorialType_APPREVIEW:
            lessonScreen = Screens()->OpenPopUpUI(eOutGamePopUpUIType_AppReview);
            break;
        case eOutGameTutorialType_NICKNAME:
            lessonScreen = Screens()->OpenPopUpUI(eOutGamePopUpUIType_NameSelect);
            LogTutorialEnter(21, "Event", "Nickname");
            break;
        default:
            break;
    }
}

void FrizoOutGameTutorialManager::ShowTipAgain(eOutGameTutorialType eType) {
    objOutTutorialBack->SetActive(false);
    DropLiftedParts();
    isPreventEscapeKey = true;
    eTutorialType = eType;
    lessonSlot.reset();
    lessonScreen = Screens()->CurSubUI;
}

bool FrizoOutGameTutorialManager::StartPointing(eOutGameTutorialType type) {
    const PointingLesson& lesson = *Find(kPointingLessons, type);
    if (!IsShown(lesson.slot)) {
        return false;
    }
    eTutorialType = type;
    DarkenLobby(lesson.slot);
    lessonScreen = Screens()->OpenPopUpUI(lesson.popup);
    if (type == eOutGameTutorialType_AUTOLEVEL) {
        Player().ShowTutorial(type);
    }
    if (lesson.fingerDown) {
        PointAt(tutorialFingerDown, lesson.slot, kDownFingerOffset);
    } else {
        PointAt(tutorialFingerRight, lesson.slot, {});
    }
    LogTutorialEnter(lesson.logLevel, "Event", lesson.logValue);
    if (type == eOutGameTutorialType_AUTOLEVEL) {
        FrizoUserInfoManager::Instance()->SyncData();
    }
    return true;
}

// The lesson counts as seen from its opening on, so that it never opens twice.
bool FrizoOutGameTutorialManager::StartOpening(eOutGameTutorialType type, eOutGamePopUpUIType popup) {
    const OpeningLesson& lesson = *Find(kOpeningLessons, type);
    FrizoUserInfo& player = Player();
    if (player.IsShowTutorial(type) || (lesson.slot && !IsShown(*lesson.slot))) {
        return false;
    }
    isPreventEscapeKey = true;
    eTutorialType = type;
    lessonSlot.reset();
    player.ShowTutorial(type);
    lessonScreen = Screens()->OpenPopUpUI(popup);
    return true;
}

void FrizoOutGameTutorialManager::StartItem(eOutGamePopUpUIType popup) {
    lessonScreen = Screens()->OpenPopUpUI(popup);
}

void FrizoOutGameTutorialManager::ReleaseEscapeKey(eOutGameTutorialType tutorialType) {
    if (eTutorialType == tutorialType) {
        isPreventEscapeKey = false;
    }
}

// The button held its lesson's look; it shows today's mission again.
void FrizoOutGameTutorialManager::EndDailyMissionButtonLesson() const {
    if (!DailyMissionTr) {
        return;
    }
    if (const Handle<DailyMissionLobbyComponent> button = DailyMissionTr->GetComponent<DailyMissionLobbyComponent>()) {
        button->EndTuto();
    }
}

void FrizoOutGameTutorialManager::OnFinishTutorial(eOutGameTutorialType tutorialType) {
    objOutTutorialBack->SetActive(false);
    FinishSteps(tutorialType);
    DropLiftedParts();
    ShowTutorialFinger(false);
    isPreventEscapeKey = false;
    lessonScreen = nullptr;
    lessonSlot.reset();
    // Only now, since it starts a lesson of its own.
    if (tutorialType == eOutGameTutorialType_CHALLENGEPASS) {
        InitChallengPass2();
    }
}

void FrizoOutGameTutorialManager::FinishSteps(eOutGameTutorialType type) {
    switch (type) {
        case eOutGameTutorialType_STARCHEST:
        case eOutGameTutorialType_STARCHESTGET:
            Restore(TutorialSlot::StarChest);
            break;
        case eOutGameTutorialType_AUTOLEVEL:
            Restore(TutorialSlot::StartBtn);
            ClosePopup();
            break;
        case eOutGameTutorialType_INFINITYHEART:
            ShieldTopBar(false);
            Player().userExpireInfo.SetInfiniteHeart(true, kInfiniteHeartGiftSeconds);
            FrizoUserInfoManager::Instance()->SyncData();
            Screens()->OpenSubUI(eOutGameSubUIType_Ready);
            break;
        case eOutGameTutorialType_WHATISNEXT:
            Restore(TutorialSlot::WhatIsNext);
            break;
        case eOutGameTutorialType_TEAMOPEN:
            Restore(TutorialSlot::Team);
            break;
        case eOutGameTutorialType_TEAMCHEST:
            Restore(TutorialSlot::TeamChest);
            PlayLobbyButton(TutorialSlot::TeamChest, Animator::kIdleState, kTeamChestLayer);
            ClosePopup();
            break;
        case eOutGameTutorialType_DAILYMISSION:
            Restore(TutorialSlot::DailyMission);
            EndDailyMissionButtonLesson();
            break;
        case eOutGameTutorialType_CHALLENGEPASS:
            Restore(TutorialSlot::Shop);
            break;
        case eOutGameTutorialType_CROWNRUSH:
            Restore(TutorialSlot::CrownRush);
            PlayLobbyButton(TutorialSlot::CrownRush, Animator::kIdleState, kCrownRushLayer);
            ClosePopup();
            break;
        case eOutGameTutorialType_EVILSPIDER_LOBBY:
            Restore(TutorialSlot::Boss);
            ClosePopup();
            break;
        default:
            break;
    }
}

}  // namespace frizo
