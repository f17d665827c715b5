#pragma once

#include <vector>

#include "engine/motion/line.h"
#include "game/foundation/prelude.h"
#include "game/stage/board/records/block_info.h"

namespace frizo {

class FrizoBlockBase;
class FrizoCell;

// The beam that grows from a mirror ball to one block, and the marker that then sits on that block.
class FrizoMirrorBallEffectObject : public Component {
  public:
    static void Describe(Schema<FrizoMirrorBallEffectObject>& schema);

    // The object lies at the board's origin, so that the beam moves with the board.
    void Init(Handle<FrizoCell> start_cell, Handle<FrizoCell> end_cell, const FrizoBlockInfo& block_info,
              float fLineTime);
    // Whether it still leads from the one cell to the other; a beam whose block has gone is used again elsewhere.
    bool Joins(Handle<FrizoCell> start_cell, Handle<FrizoCell> end_cell) const;

    void Update() override;
    void OnDisable() override;

  private:
    void Arrive(FrizoBlockBase& block);

    Handle<Line> line;
    Handle<Line> core;           // The white thread within the coloured beam.
    std::vector<Color> colours;  // By block colour.

    Handle<FrizoCell> cStart;
    Handle<FrizoCell> cEnd;
    Handle<Node> marker;
    float fLineLinkTime = 0.5f;
    float fTime = 0;  // 1 when the beam has its full length.
    bool linked = false;
};

}  // namespace frizo
