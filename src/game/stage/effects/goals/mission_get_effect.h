#pragma once

#include <functional>
#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "game/foundation/prelude.h"
#include "game/stage/board/records/block_info.h"
#include "game/stage/board/records/cell_info.h"
#include "game/stage/effects/live_mark.h"

namespace frizo {

class FrizoCell;
class FrizoWall;

// A collected item on its way to its goal's icon, whose count drops when it lands. It also carries a block's colour to
// the walls and soda bottles that ask for it. Positions are world positions.
class FrizoMissionGetEffect : public Component {
  public:
    static void Describe(Schema<FrizoMissionGetEffect>& schema);
    static int nTotalCount() { return LiveMark<FrizoMissionGetEffect>::Count(); }

    // `index` is the goal's row, or -1. With eSubCellType_None the item is the cell's block.
    void Init(Handle<FrizoCell> cell, Vec2 start, Vec2 destination, int index, eSubCellType subType);
    void InitSodaBottle(Handle<FrizoCell> cell, Vec2 start, Vec2 destination, Handle<FrizoCell> bottleCell);
    void initIceWallEffect(Handle<FrizoCell> cell, Vec2 start, Vec2 destination, Handle<FrizoWall> wall);
    void initConcreteWallEffect(Handle<FrizoCell> cell, Vec2 start, Vec2 destination, Handle<FrizoWall> wall);

    void OnEnable() override { running.Set(true); }
    void OnDisable() override;

  private:
    void Begin(Handle<FrizoCell> cell, Vec2 destination);
    void ShowPicture(std::string_view sprite);
    void ShowFigure(Handle<Node> figure, std::string_view clip);
    void StartBlockGoal();
    void PigeonFly();
    void BerryFly();
    void DinoFly();
    void TakeOff(Handle<Node> from);
    void FlyToGoal();
    void FlySwelling(std::string_view sprite, float peakScale, float endScale);
    void Arrive();
    void CarryColour(Vec2 start, std::function<void()> onArrival);

    Handle<Sprite> uiEffect;
    Handle<Node> objPigeon;
    Handle<Node> objPigeonPop;
    Handle<Node> objDiaEffect;
    Handle<Node> objBerry;
    Handle<Node> objDino;
    Handle<Animator> animator;

    Handle<FrizoCell> bCell;
    Vec2 vMissioCountPos;
    int nMissionIconIndex = -1;
    eBlockType eType = eBlockType_NONE;
    int nCreateUniqueKey = 0;
    LiveMark<FrizoMissionGetEffect> running;
};

}  // namespace frizo
