#pragma once

#include <deque>
#include <set>

#include "engine/motion/tween.h"
#include "game/stage/board/block/object_base.h"

namespace frizo {

class FrizoGameManager;

NAMED_ENUM(eBlockState, eBlockState_WAIT, eBlockState_CREATE, eBlockState_DROP, eBlockState_BOUND, eBlockState_SHUFFLE,
           eBlockState_MOVESPECIAL, eBlockState_MOVECOMBINE, eBlockState_MOVEUP);

// A block on the board: it waits, falls, passes portals and bounces by itself, and carries out what its kind does on
// its own (dolls leave, toy rockets launch, cows run, bottles fire). It belongs to its new cell at once; only its
// picture takes time to get there.
class FrizoBlockBase : public FrizoObjectBase {
  public:
    // Extra sorting depths: for a special that touches another, and for whatever moves above the board.
    static constexpr int kDepthCombinable = 10;
    static constexpr int kDepthFlying = 50;
    // How many cells a toy rocket, a cow or a soda shot clears.
    static constexpr int kActionReach = 8;
    // Hits charge a cow in place of wearing it down; with this many hit points it runs.
    static constexpr int kCowRunningHP = 4;

    static void Describe(Schema<FrizoBlockBase>& schema);

    // While false nothing starts to fall, and every block counts as stopped.
    static inline bool bEnableDrop = true;
    // The vimps that are falling, by unique key.
    static inline OrderedMap<int, Handle<FrizoBlockBase>> dMoveVimp;

    FrizoBlockInfo blockInfo;
    eBlockState state = eBlockState_WAIT;
    Vec2 vMovePosition;
    int nStep = 0;
    int nDepth = 0;
    int nDropLength = 0;
    bool bIsFirst = false;            // Placed by the board build.
    bool bIsMetamorphosis = false;    // A snail or mouse is to hide again.
    bool bMetamorphosisFrag = false;  // It was hit in this move.
    bool bIsMoveVimp = false;         // It is to climb after this move.
    bool bIsToyRocketLaunch = false;  // It is a launching toy rocket, or frozen in one's path.
    bool bIsCrazyCowRun = false;
    bool bIsSodaBottle = false;  // Frozen in the path of a soda shot.
    bool bIsSodaCheck = false;   // This bottle has fired.
    bool bIsPeaCan = false;
    int nPeaIndex = -1;
    int nPreDollIndex = -1;
    int nMaxHP = -1;  // A bottle's hit points: at the start, as its gauge shows them, and once all flights have landed.
    int nNowHp = -1;
    int nPreHP = -1;
    Handle<Sprite> uiSodaBottleGauge;
    Handle<Node> objTutorialFinger;
    CellList lRemove;  // What its own action has still to hit.

    void Update() override;

    // Binds it to a copy of the record, and shows that kind.
    void SetBlock(FrizoBlockInfo info);
    void SetBlockSprite();
    // The face that hints at the special which its group would make. Cheap enough for every frame.
    void SetStateSprite(eBlockType eType, eMathingState eState);
    // Sets the gravity of both the record and the object.
    void SetFalls(bool falls);
    // 0 while it has no cell.
    virtual int GetUniqueKey() const;

    // Collects it for the goals, if its kind counts, and destroys it. None of these four acts in a protected cell.
    virtual void Remove();
    virtual void DirectRemove();
    void Destroy() override;
    virtual void Destroy(Vec2 direction);
    using FrizoObjectBase::Destroy;

    void SetState(eBlockState newState);
    void SetStep(int step) { nStep = step; }
    // While it is in the shuffle state: jumps to that local position.
    void Shuffle(Vec2 position);
    bool IsStop() override;
    // Whether it is near enough to its cell to join a group.
    bool CheckMatching() const;
    // A cow from the hit that sets it off until the end of its run. Nothing may interrupt its clip.
    bool IsRunningCow() const;
    // The name of a cow's clip for its side, such as "run" or "2_idle".
    std::string CowClip(std::string_view action) const;
    // A spawner has picked it to be replaced by a doll, a pea or a ball.
    bool IsReserved() const;
    // Adds what its record is worth to the score.
    void AddScore() const;

    // The flights of specials into a combination, to a local position.
    void MoveCombineSpecailBlock(float fMoveFactor, float fMoveTime, Vec2 vLastPos);
    void MoveCombineSpecailCombineBlock(float fMoveFactor, float fMoveTime, Vec2 vLastPos);

    void DelayedToxic();
    void DelayedShowToxic();

    // The last cell of its fall from there, or none. A large object moves there inside the call.
    Handle<FrizoCell> CheckBottomCell(Handle<FrizoCell> cell);
    Handle<FrizoCell> CheckNextCell(Handle<FrizoCell> cell, bool bIsCheck);
    // Whether a doll that starts there will reach an exit.
    bool CheckPreDollGet(Handle<FrizoCell> cell) const;
    // Whether the cell lies inside a wall of ice or concrete.
    static bool CheckWallCell(const FrizoCell& cell);

    // Each is true when the block stands at an exit and leaves through it.
    bool CheckDuck(eBlockType type);
    bool CheckVimp();
    bool CheckToyRocket();

    // One hit of a toy rocket or a cow. False when there is no block within reach.
    bool RemoveObject(Handle<FrizoCell> cell);
    // Fires the bottle if it is full.
    void CheckSoda();

    // Clip events.
    void CrazyCowRunStart(int nFlag);
    void EndCrazyCow();
    void EndToyRocket();
    void SodaBottleFire();
    void MakePigeonEffect();
    void MakeBerryEffect();
    void MakeDollEffect();
    void MakeBallBagJumpEffect();
    void MakeBubbleGunFireEffect();

  protected:
    virtual void Update_Wait();
    virtual void Update_Drop();
    virtual void Update_Shuffle();

  private:
    void ResetUse();
    void SetUpKind();

    void Update_Depth(const FrizoGameManager& game);
    void Update_State(const FrizoGameManager& game);
    void Update_Create();
    void Update_Metamorphosis();
    void Update_MoveUp();
    void Switching_Block();
    bool LeaveThroughExit();
    void CountDollEarly();
    void MoveTo(FrizoCell& target);
    void StartLeg();
    void StartPortalLeg();
    void EndLeg();
    void EndPortalLeg();
    void Bounce();
    void Land();
    void SnapTo(const FrizoCell& cell);
    int CellsAbove(const FrizoCell& cell) const;
    void Glide(Vec2 to, float seconds, std::function<void()> onArrival);
    void FlyIntoCombination(float fMoveFactor, float fMoveTime, Vec2 vLastPos);

    Handle<FrizoCell> CheckNextLargeCell(FrizoCell& cell, bool bIsCheck);
    Handle<FrizoCell> CheckWarpCell(Handle<FrizoCell> cell) const;
    bool CheckXWarpCell(const FrizoCell& cell) const;
    Handle<FrizoCell> CheckNextPreDollCell(Handle<FrizoCell> cell) const;

    void AimAlong(Point step);
    void ToyRocketLaunch();
    void CrazyCowRun(int direction);
    void Sweep(const std::function<bool(Vec2 cellInWorld)>& isReached);
    void SweepCell(FrizoCell& cell);
    void PopOwnBubble();
    void EndAction();

    void UpdateSodaGauge();
    void ChangeBottleFill();
    void CheckSodaBottleFire();
    Routine WaitSodaBottleEndSpecial();
    Routine WaitSodaBottleEndShuffle();

    Tween sequence;
    Handle<FrizoCell> bWarpCell;  // The next portal entry of its fall, and those after it.
    std::deque<Handle<FrizoCell>> qWarpCell;
    Handle<Node> objToyRocketBooster;
    Handle<Node> objCrazyCowRun;
    CellList lRemoveToyRocket;
    std::set<int> dCantossIndex;  // The chocolate boxes that its action has hit.
    bool bIsBottleFilling = false;
    float fFillTime = 0;
    float fFillNowAmount = 0;
    float fFillBeforeAmount = 0;
    float fFillAfterAmount = 0;
};

}  // namespace frizo
