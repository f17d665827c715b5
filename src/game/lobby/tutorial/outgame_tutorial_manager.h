#pragma once

#include "engine/draw/sorting_layer.h"
#include "game/foundation/prelude.h"
#include "game/foundation/ui_types.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Panel;
class Sorted;
class Sprite;
}  // namespace engine

namespace frizo {

class FrizoUIShop;

// The lobby's buttons that a lesson can lift above the dark back. Each button names its own with a
// FrizoOutGameTutorialTarget, since the lobby is built after the manager.
NAMED_ENUM_CLASS(TutorialSlot, StarChest, WhatIsNext, Team, Shop, StartBtn, DailyMission, CrownRush, TeamChest, Boss);

// Leads the player through a feature of the lobby when it is first reached: darkens the lobby, lifts the feature's
// button above the dark, points a finger at it and opens the lesson's popup. The screen that handles the tap on that
// button marks the lesson seen and asks the manager to put the lobby back. While a lesson runs the back key does
// nothing outside a stage. A lesson lives on its screen (its popup or dialog) or on its lifted button: once neither
// shows, however it went, the lesson lets go of the back key and the lobby, and Zubly's word about a button goes with
// the button. What a lesson lifts (a button, the top bar, the pass's cell in the shop) lies below any screen that opens
// over the lesson's own, and is lifted again once that screen closes. Nothing here is saved: the player's list of seen
// lessons is the only record.
class FrizoOutGameTutorialManager : public Component {
  public:
    static void Describe(Schema<FrizoOutGameTutorialManager>& schema);
    // Empty outside the out-game scene.
    static Handle<FrizoOutGameTutorialManager> I();
    static Handle<FrizoOutGameTutorialManager> GetInstance() { return I(); }

    eOutGameTutorialType eTutorialType = eOutGameTutorialType_NONE;  // The one started last.
    bool isPreventEscapeKey = false;
    // The lobby step of the crown-rush or team-chest lesson is showing.
    bool bisCrownRushLobbyTutoOn = false;
    bool bisZubkinsPartyTutoOn = false;

    // The lifted buttons and where their fingers point. Set by the buttons themselves.
    Handle<Panel> pStarChest, pWhatIsNext, pTeam, pShop, pStartBtn, pDailyMission, pCrownRush, pTeamChest, pBoss;
    Handle<Node> starchestTr, whatIsNextTr, teamTr, shopTr, StartBtnTr, CrownRushTr, DailyMissionTr, TeamChestTr,
        BossTr;
    Handle<Sprite> spBoss;

    void Init(eOutGameTutorialType eType);
    // The ready dialog shows again the tip of its lesson at which the player left it: the lesson holds what Init holds,
    // without the gift and the log of its first showing.
    void ShowTipAgain(eOutGameTutorialType eType);
    void OnFinishTutorial(eOutGameTutorialType tutorialType);
    void ShowTutorialFinger(bool isOn);
    // A lesson's dark back is up, and it waits for the player.
    bool IsTutorialBackShown() const { return objOutTutorialBack && objOutTutorialBack->IsActive(); }
    // For the lessons that end when their popup closes: gives the back key back, unless a later lesson has started.
    void ReleaseEscapeKey(eOutGameTutorialType tutorialType);
    // The back key does nothing on out-game screens, as a lesson shows.
    bool IsEscapeKeyHeld() const { return isPreventEscapeKey && IsLessonShown(); }

    // What the opening popups hand over to when they end.
    void InitCrownRushLobby();
    void InitDailyMissionLobby();
    void InitZubkinsPartyLobby();
    void InitEvilSpiderLobby();
    void InitChallengPass2();

    static void LogTutorialEnter(int level, std::string_view parameterName, std::string_view parameterValue);

    void Register(TutorialSlot slot, Handle<Panel> panel, Handle<Node> anchor, Handle<Sprite> sprite);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    static constexpr std::string_view kLiftedLayer = "Tutorial";  // Above the popups.
    // Layers of the lobby buttons' animators that the lessons play on.
    static constexpr int kDailyMissionLayer = 5;
    static constexpr int kCrownRushLayer = 9;
    static constexpr int kTeamChestLayer = 10;

    struct Slot {
        Handle<Panel> FrizoOutGameTutorialManager::* panel;
        Handle<Node> FrizoOutGameTutorialManager::* anchor;
        int restoredOrder;
    };
    static const Slot& SlotOf(TutorialSlot slot);

    // Where a lifted panel or sprite stands in the draw order: its own layer and order, or none for its panel's.
    struct Placing {
        std::optional<SortingLayer> layer;
        std::optional<int> order;
    };
    // What a lesson has lifted, and where it stood before.
    struct LiftedPart {
        Handle<Sorted> part;
        Placing lifted;
        Placing resting;
    };

    // False when the button is missing or hidden, so that a lesson never points at nothing.
    bool IsShown(TutorialSlot slot) const;
    void Lift(TutorialSlot slot);
    void LiftTopBar();
    static void ShieldTopBar(bool shielded);
    // Every part that a lesson lifts comes through here, and with it the lesson's hold on the lobby's pages.
    void LiftPart(Handle<Sorted> part, Placing lifted, Placing resting);
    void HoldLobbyPages();
    // The lobby shows the page of the button that the lesson waits for; false when that button is out of sight on
    // no page.
    bool KeepButtonInSight();
    void PlaceLiftedParts(bool lifted);
    void DropLiftedParts();
    // A screen has opened over the one that the lesson lives on.
    bool IsCovered() const;
    void KeepBelowLaterScreens();
    void Restore(TutorialSlot slot);
    void PointAt(Handle<Node> finger, TutorialSlot slot, Vec2 offset);
    void HideFinger(Handle<Node> finger);
    void DarkenLobby(TutorialSlot slot);
    bool IsLessonShown() const;
    bool HasLostButton() const;
    void CloseLessonScreen();
    void LetGo();
    bool StartPointing(eOutGameTutorialType type);
    bool StartOpening(eOutGameTutorialType type, eOutGamePopUpUIType popup);
    void StartItem(eOutGamePopUpUIType popup);
    void FinishSteps(eOutGameTutorialType type);
    static void ClosePopup();
    void PlayLobbyButton(TutorialSlot slot, std::string_view state, int layer);
    void EndDailyMissionButtonLesson() const;
    static Handle<FrizoUIShop> Shop();

    Handle<Node> objOutTutorialBack;
    Handle<Node> tutorialFingerDown;
    Handle<Node> tutorialFingerRight;
    Handle<Node> fingerHome;  // Where the fingers wait between lessons.
    // What the lesson lives on: its popup or dialog, and the button it has lifted.
    Handle<FrizoOutGameUIBase> lessonScreen;
    std::optional<TutorialSlot> lessonSlot;
    std::vector<LiftedPart> liftedParts;
    bool isLowered = false;  // The lifted parts stand where they stood, below a screen opened over the lesson's.
    bool isHoldingPages = false;
};

// Put on a lobby button that a lesson lifts: the button's node gets a panel of its own, which the lesson moves
// above the dark back, and the finger points at `fingerOffset` from `anchor` (by default the button itself).
class FrizoOutGameTutorialTarget : public Component {
  public:
    static void Describe(Schema<FrizoOutGameTutorialTarget>& schema);

    void Awake() override;

  private:
    TutorialSlot slot = TutorialSlot::StarChest;
    Handle<Node> anchor;
    Vec2 fingerOffset;
    Handle<Sprite> sprite;
};

}  // namespace frizo
