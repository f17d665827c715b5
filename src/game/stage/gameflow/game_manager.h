#pragma once

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "game/foundation/goods.h"
#include "game/foundation/prelude.h"
#include "game/stage/board/board_info.h"
#include "game/stage/gameflow/game_states.h"
#include "game/stage/gameflow/match_types.h"

namespace engine {
class Sprite;
}

namespace frizo {

class FrizoBlockBoosterMakeEffect;
class FrizoBlockMatchEffect;
class FrizoIngameUIAnchor;
class FrizoMissionBoard;
class FrizoWall;
enum class eDailyMissionType : int;

// Runs one stage, from the first frame of the game scene to the way back to the lobby. It owns the state machine, the
// moves, the score and the flags through which board, effects and HUD wait for each other. It acts late in the frame,
// once every cell and block has had its turn. Each concern below has a source file of its own.
class FrizoGameManager : public Component {
  public:
    using CellsByName = OrderedMap<std::string, Handle<FrizoCell>>;
    using BlocksByKey = OrderedMap<int, Handle<FrizoBlockBase>>;

    struct QueuedBooster {
        eGoodsType type;
        bool paid;

        bool operator==(const QueuedBooster&) const = default;
    };

    static constexpr int kScorePerMoveLeft = 2000;

    static void Describe(Schema<FrizoGameManager>& schema);
    // Empty outside the game scene.
    static Handle<FrizoGameManager> I();

    // Set by the scene.
    Handle<Node> uiGameRoot;
    Handle<Node> trRoot;
    Handle<Node> objCellRoot;
    Handle<Node> objBlockRoot;
    Handle<Node> selectEffectObject;
    Handle<Sprite> uiBG;
    Handle<FrizoMissionBoard> bMissionBoard;
    Handle<FrizoIngameUIAnchor> TopUI;
    int nEditStage = -1;               // Opened in place of the player's stage when it is not negative.
    std::vector<int> nEncourageSteps;  // By eEncourage: the goal items that one move must collect.
    float fBossAttackDelay = 0.5f;
    float fBossMoveRootFactor = 85;
    float fSuperCandyTime = 0.06f;

    // The stage.
    int nStageId = 0;  // 0 on boss and checkmate stages.
    bool bIsCheckMate = false;
    bool bIsBossGame = false;
    bool bIsMidBossGame = false;
    bool bIsTutorial = false;
    int64_t startTime = 0;  // Unix milliseconds on the server's clock.
    int snUserScore = 0;
    int nStarGrade = 0;
    int snTurn = 0;
    int snUsedTurn = 0;
    int nRemainTurn = 0;  // The moves that were left at the win.
    int nTempRemainTurn = 0;
    int nContinueCount = 0;
    OrderedMap<eGoodsType, int> usedItems;

    // The state machine.
    eState eGameState = eState_WAIT;
    eStepWait eWaitStep = eStepWait_INIT;
    eStepStart eStartStep = eStepStart_INIT;
    eStepReady eReadyStep = eStepReady_INIT;
    eStepUser eUserStep = eStepUser_INIT;
    eStepSuccess eSuccessStep = eStepSuccess_BOSSRUN;
    eStepFail eFailStep = eStepFail_BOSS;
    eStepShuffle eShuffleStep = eStepShuffle_NONE;
    float fStepTime = 0;
    bool bIsLoadingStage = false;  // Set once the intro is over; nothing runs before.
    bool bIsGameStart = false;
    bool bIsNextTutorial = false;
    bool bIsSuccess = false;

    // Input and moves.
    std::deque<Handle<FrizoCell>> qSelectCell;
    TouchInfo tInfo;
    bool bIsTouchDown = false;
    eGoodsType nSelectItemId = eGoodsType_NONE;
    int nMatchingCount = 0;

    // What board and effects are busy with.
    bool bIsSpecial = false;
    bool bIsCrashWall = false;
    bool bIsSodaFireCheck = false;
    int nToyRocketActionCount = 0;
    bool bIsStartShuffle = false;
    CellsByName dSpecialRemoveCell;
    OrderedMap<int, Handle<FrizoCell>> dEffect;  // By group index: large obstacles whose particles have played.
    int nCreateUniqueKey = 0;

    // Obstacles.
    bool bIsRemoveBubbleGum = false;
    bool bIsRemoveSewage = false;
    bool bIsBushRemove = false;
    BlocksByKey dPreHitCow;
    BlocksByKey dVimp;
    std::vector<Handle<FrizoWall>> lIceWall;
    std::vector<Handle<FrizoWall>> lBlind;
    std::vector<Handle<FrizoWall>> lConcreteWall;
    CellList lSodaBottle;

    // Goal objects in flight from a spawner, and dolls on their last fall.
    BlocksByKey dMakeBallon;
    BlocksByKey dMakeDoll;
    BlocksByKey dMakePea;
    CellsByName dMakeBubble;
    OrderedMap<int, Handle<FrizoCell>> dPreDollGet;
    int nPreDollIndex = 0;

    // Boosters.
    std::deque<QueuedBooster> qBoosterType;
    std::deque<Handle<FrizoBlockBoosterMakeEffect>> qBoosterMakeType;
    bool bIsBoosting = false;

    // Praise, the recommended item and the boss.
    eEncourage eEncourageState = eEncourage_NONE;
    bool bIsRecomand = false;
    bool bIsShowRecommandItem = false;
    float fRecommnadItemCheckTime = 0;
    std::array<int, 2> nShowRecommandTurn{};
    eIngmaeItemRecommandState eItemRcommandState = eIngmaeItemRecommandState::NONE;
    eGoodsType eRcommandItem = eGoodsType_NONE;
    int nBossRemainIntervalTurn = 0;
    bool bIsSommonAni = false;

    // Kept here for the dialogs.
    bool bIsContinueSoundPlay = false;
    bool blsShowStarsafeAnim = false;
    bool blsAdsWatched = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The state machine.
    void SetState(eState state);
    // Writes the step of whichever state is current.
    void SetStep(int step);
    bool HasStepLasted(float seconds) const;
    void SetStage(int stage);
    void SetBg(int level);
    bool IsAllEffectStop() const;
    // Whether the stage may be judged now. When it may not, this plays the queued tap.
    bool IsCheck();
    bool CheckCreatingBlock() const;
    // Whether no block moves or is missing, and no move is being played.
    bool IsBoardAtRest() const;
    // Whether the start of the stage took a life, which giving up would keep.
    bool IsLifeSpent() const { return isLifeSpent; }
    void CheckResult();
    // For whatever collects a goal item: enters CHECK when every goal is met.
    void CheckWhenMissionClear();

    // Moves.
    void SetTurn(int turns);
    void SetTurnNotLabel(int turns);
    void AddTurn(int turns);
    // Whether a touch on the board would be looked at in this frame.
    bool TakesInput() const;
    void ProcessUserFrizoBlock();
    void DoMatch(Handle<FrizoCell> cell);
    void FrizoMatch(Handle<FrizoCell> cell);
    void PlayOnTouchAnimation(Handle<FrizoCell> cell);

    // The shuffle.
    void DoSuffle(bool bIsItem);

    // The end of the stage.
    bool CheckNotContinueGame() const;
    void CheckContinue();
    void StageSuccess();
    void StageFail(bool flag = false);
    // Leaves the stage, whatever its result.
    void OnStageSuccess();

    // Goals. The recount of a block goal answers what is left of it, or -1 without such a goal.
    int CheckMission(eBlockType eType);
    void CheckMission(eSubCellType eSubType);
    bool IsMissionClear() const;
    bool IsPreMissionClear(const CellList& lPreCell) const;
    bool IsPreMissionClear(eBlockType eType) const;
    // Makes the goal of a spreading obstacle ask for all that there are and were; answers as CheckMission does.
    int RaiseGoalToAll(eBlockType eType);
    // Sends the cell's front layer, or with eSubCellType_None its block, off to its goal.
    void MakeMissionGetEffect(Handle<FrizoCell> bCell, eSubCellType eSubType);
    void MakeMissionGetEffect(Handle<FrizoCell> bCell, Vec2 vStartAddPos);
    bool IsMissionGetEffect(Handle<FrizoCell> bCell, bool bIsCell) const;
    bool IsMissionGetEffectCell(Handle<FrizoCell> bCell) const;
    bool IsMissionGetEffectBlock(Handle<FrizoCell> bCell) const;
    Vec2 GetMissionCountPosition(Handle<FrizoCell> bCell, bool bIsFront) const;
    int GetMissionCountIndex(Handle<FrizoCell> bCell) const;
    void CheckIceWallGetEffect(Handle<FrizoCell> bCell);
    void CheckConcreteWallGetEffect(Handle<FrizoCell> bCell);
    void CheckSodaBottle(Handle<FrizoCell> bCell);
    bool RemoveableBlockWithSoda(Handle<FrizoCell> bCell) const;

    // Score and praise.
    static int GetScoreWithBlock(const FrizoBlockInfo& blockInfo, eSpecialMatchType eSpecialType);
    void SetScore(int score);
    // Adds nothing once the player has skipped the last bonus, whose points were then granted at once.
    void AddScore(int nAddScore);
    void AddScoreSkip(int nAddScore);
    void GetExtraSpecialAddScore(const CellList& lSpecialCell, eSpecialMatchType eSpecialMatch);
    void GetAddScoreLastFrizo();
    void AddCheckPraiseBlockInfo(Handle<FrizoCell> cell);
    void AddCheckPraiseCellInfo(Handle<FrizoCell> cell);
    void CheckEncourage();
    void AddDailyMissionCount(Handle<FrizoBlockMatchEffect> MatchEffect);
    void AddDailyMissionCount(Vec2 position, float delay, eDailyMissionType missionType);

    // Boosters.
    void CheckBooster();
    void CheckBoosterTutorial();
    void DoBooster();
    void MakeBooster(eGoodsType eBoosterType);
    void MakeTutorialBooster(eGoodsType eBoosterType);
    int GetRandomBoosterIndex() const;

    // The recommended item.
    void CheckIngameItemRecommand();

    // Spawners of goal objects. Each maker reserves its answer, which is empty when none is needed or fits.
    bool IsMakeBubble() const;
    bool IsMakeDoll() const;
    bool IsMakePea() const;
    bool IsMakeBallon() const;
    Handle<FrizoCell> CreateRandomBubble();
    Handle<FrizoBlockBase> CreateRandomDoll();
    Handle<FrizoBlockBase> CreateRandomPea();
    Handle<FrizoBlockBase> CreateRandomBallon();
    bool bIsMakeDollPossibleCell(Handle<FrizoCell> bCell) const;
    bool bIsMakeDollPossibleCell(Handle<FrizoBlockBase> bBlock) const;
    Handle<FrizoCell> CheckNextRealCell(Handle<FrizoCell> bCell) const;
    bool CheckCrabMakeBubble(Handle<FrizoCell> cell) const;
    Handle<FrizoCell> GetDropRealCell(Handle<FrizoCell> bCell) const;
    bool DropCellMakeOn(Handle<FrizoCell> bCell) const;

    // The boss.
    void DelayedSumonToxic(float fTime);
    void SummonToxic();

    // The tutorial, blinds and drawing depth.
    void NextTutorialOn();
    Handle<FrizoCell> NextTutorialCell(Handle<FrizoCell> bCell) const;
    Handle<FrizoWall> GetFrontBlindCell(Handle<FrizoCell> bCell) const;
    Handle<FrizoWall> GetFrontBlindCellTutorial(Handle<FrizoCell> bCell) const;
    void SetBlockDepthTotal();
    void SetBlockDepthEndShuffle();
    Handle<FrizoCell> GetCellWithPos(Vec2 vBlockPos) const;

  private:
    bool IsWallGivingWay() const;
    // Opening the stage.
    void OpenStage();
    static int PlayersStage();
    void BuildStage();
    void PayForStage();
    void PlayMusic() const;
    void RecordStart();
    void MarkForcedQuit(bool quit) const;

    // Each frame.
    bool IsInPlay() const;
    bool IsBoardStill() const;
    void UpdateTutorial();
    void UpdateState();
    void UpdateUser();
    void UpdateVimps();
    void UpdateShuffle();
    void UpdateCheckClear();
    void UpdateSuccess();
    void UpdateSuccessStep();
    void UpdateFail();
    void CheckRecommandItemBaseCondition();

    // Moves and items.
    void ProcessMouseDown();
    bool TakeTap();
    bool AcceptTutorialTouch(Handle<FrizoCell> cell) const;
    void ProcessMouseFrizo();
    void TouchCell(Handle<FrizoCell> cell);
    void PlayTap(Handle<FrizoCell> cell);
    Routine Match(Handle<FrizoCell> cell, int uniqueKey);
    static bool AreSpecialsRunning();
    void PlayMove(Handle<FrizoCell> cell);
    void UseItem(Handle<FrizoCell> cell);
    bool CanUseItem(Handle<FrizoCell> cell) const;
    void StartItem(Handle<FrizoCell> cell);
    void ResetRecommendation();
    Routine PlayIngameRecommandItem();

    // The shuffle.
    bool NeedsShuffle() const;
    void StartShuffle();
    void BeginShuffle();
    Routine SweepShuffleCells(std::string clip, bool rebind);
    void Suffle();
    void FinishShuffle();

    // The end of the stage.
    void Win();
    void Lose();
    void SendBossOff();
    void OpenFailDialog();
    void DoCreateLastFrizo();
    Routine CreateLastFrizo();
    int GetLastFrizoCreateIndex() const;
    Routine LastFrizo();
    void DoLastFrizoRemain();
    Routine LastFrizoRemain();
    Routine FireSpecials(bool bonusOnly);
    void RecordClear();
    void ReportClear() const;
    void LogLevelCompleted(std::string_view result, int movesLeft) const;

    // Goals and boosters.
    int CountPraisedItems();
    void BuildBoosterQueue();
    Routine PlaceBoosters();
    bool PayForBooster(QueuedBooster booster);
    void SkipBooster();

    // The boss.
    bool HasBoss() const;
    bool IsBossAttackPending() const;
    void CheckBossPhase();
    void AnnounceBossAttack();
    void BossAttack();
    void ToxicEffect();
    void DelayedSumonToxicAfter();

    bool isLifeSpent = false;
    bool areBoostersQueued = false;
    bool isBossAttacking = false;
    CellList lShuffleCell;
    bool bIsShuffleItem = false;
    OrderedMap<std::string, FrizoBlockInfo> dPreFrizoBlock;
    OrderedMap<std::string, eSubCellType> dPreFrizoCell;
    std::set<int> lCheckBlockKey;
};

}  // namespace frizo
