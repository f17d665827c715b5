#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/draw/panel.h"
#include "engine/draw/sprite.h"
#include "engine/input/collider.h"
#include "engine/motion/animator.h"
#include "game/stage/board/board_info.h"

namespace engine {
class Label;
}

namespace frizo {

// Whether a blind that has shown the damage of one hit may take another from the same effect.
inline constexpr int kWallHitsAgain = 0;
inline constexpr int kWallHitOnce = 1;

// A wall that hides and freezes the blocks under it. Ice and concrete are worn down by collected blocks of their
// colour, whose flights lower the record's hit points. A blind has a piece for each cell, and loses the lowest with
// each hit; only its top piece covers cells and takes damage.
class FrizoWall : public Component {
  public:
    static void Describe(Schema<FrizoWall>& schema);

    FrizoWallInfo wallInfo;  // Its `pCoord` is the wall's key in the stage manager's `dCheckWall`.
    int nMaxHP = -1;
    int nNowHp = -1;  // As shown; it runs down to the record's.
    CellList lInWallCell;
    std::vector<Handle<FrizoWall>> lBlindLinkWall;  // From the top down.
    bool bIsLiveWall = false;
    bool bIsBreak = false;
    Handle<Sprite> spGauge;  // Only ice has one.
    Handle<Collider> box;
    Handle<Animator> animator;
    Handle<Panel> panel;

    // Takes one from the pool and builds it.
    static Handle<FrizoWall> Create(const FrizoWallInfo& info);
    void Init(const FrizoWallInfo& info);
    void AddBlind();
    void InitInWallBlockCheck();
    // Hides and freezes whatever stands in its cells.
    void Cover();
    void Update() override;

    // Where flights aim, in the world: the gauge, or else the wall's centre.
    Vec2 AimPosition() const;
    // Switches the animator on and starts that state afresh.
    void Play(std::string_view state);
    // It has taken damage that is about to uncover cells.
    bool IsBusy() const;

    // One hit on a blind, unless it has had one whose damage is still being shown.
    void HitBlind(int wallKind);
    void DemageBlind(Handle<FrizoWall> wall);
    void AllDemageBlind();

    // Clip events.
    void EndGetEffect() { bIsWallGetEffect = false; }
    void CrashWall();
    void CrashConcreteWall();
    void ChangeBlindSprite();
    void RemoveBlind();

  private:
    void ShowIce();
    void ShowConcrete();
    void ShowHP();
    void CountDown();
    void Release(FrizoCell& cell);
    void ReleaseAll();
    void Break();
    void Crash(std::vector<Handle<FrizoWall>>& walls);

    void ShowBlindPiece();
    bool TakeBlindTurn(int wallKind);
    void DemageBlindEffect();
    void ForgetPendingHits();
    void RollUpBlind();

    Handle<Node> objIceGroup;
    Handle<Node> objIceWallBase;
    Handle<Node> objBase;
    Handle<Label> txtHP;
    Handle<Node> objColorRed, objColorYellow, objColorGreen, objColorBlue;
    Handle<Sprite> spGaugeRed, spGaugeYellow, spGaugeGreen, spGaugeBlue;
    std::vector<Handle<Node>> qIceWall;

    Handle<Node> objConcreteGroup;
    Handle<Node> objConcreteWall;
    std::vector<Handle<Node>> objConcreteWallColor;
    Handle<Label> txtConcreteHP;
    Handle<Node> objEffectInsert;
    bool bIsWallGetEffect = false;

    Handle<Node> objTotalBlind;
    std::vector<Handle<Node>> objBlind;
    int nBlindDemage = 0;
    int nDemageType = kWallHitsAgain;
    bool bIsEffectBlind = false;
    std::deque<Handle<FrizoWall>> qBlindWall;
};

}  // namespace frizo
