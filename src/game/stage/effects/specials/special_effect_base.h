#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/stage/board/records/block_info.h"
#include "game/stage/effects/live_mark.h"
#include "game/stage/gameflow/match_types.h"

namespace frizo {

class FrizoBlockSpecialEffectDefault;
class FrizoCell;

// Runs a special, a combination or an item. While one is active the board counts as busy, and the last one to end
// hands the game flow back.
class FrizoBlockSpecialEffectBase : public Component {
  public:
    static int nTotalCount() { return LiveMark<FrizoBlockSpecialEffectBase>::Count(); }
    // Those that are no mirror balls. A ball waits for them before it picks its blocks.
    static int nTotalCount_NoCandy() { return LiveMark<NoCandy>::Count(); }

    // Activates the object.
    virtual void Init(Handle<FrizoCell> benchmark_cell);
    // For a mirror ball, the record says which colour it takes.
    void Init(Handle<FrizoCell> benchmark_cell, const FrizoBlockInfo& match_block_info);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual bool IsCandy() const { return false; }
    // Ends the effect once its pattern has struck every cell.
    void CheckRemoveBlock();
    // Shows the pattern at a local position and starts it. Without that template the effect ends.
    void StartPattern(std::string_view name, Vec2 position);
    // The plain strike, without the sounds and the care for large obstacles that a pattern's has.
    bool RemoveObject(Handle<FrizoCell> cell_, int nWallDemageType);

    // Sends every special that touches the benchmark cell flying into it.
    void CheckCombineCell();
    void PopPartnerBubbles();
    // Waits for them, and takes them off the board.
    Routine Gather();

    Handle<FrizoCell> benchmarkCell;
    FrizoBlockInfo matchBlockInfo;
    Handle<FrizoBlockSpecialEffectDefault> Effect;
    int nCheckType = 0;  // Which of the stage's records of hit cells is this effect's.

  private:
    struct NoCandy;

    bool HasGathered() const;

    std::vector<FrizoSpecialEffetInfo> lEffect;
    std::vector<FrizoSpecialEffetInfo> lCombine;
    LiveMark<FrizoBlockSpecialEffectBase> running;
    LiveMark<NoCandy> runningNoCandy;
};

}  // namespace frizo
