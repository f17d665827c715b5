#pragma once

#include "engine/draw/panel.h"
#include "game/stage/board/cell/cell.h"

namespace frizo {

// A new block starts its fall high above its spawn cell. This hides what has not yet passed that cell's top edge.
class BlockEntrance : public Component {
  public:
    void Begin(Handle<FrizoCell> cell);
    void LateUpdate() override;
    void OnDisable() override;

  private:
    Handle<FrizoCell> spawnCell;
    Handle<Panel> panel;
};

}  // namespace frizo
