#pragma once

#include "game/foundation/goods.h"
#include "game/foundation/prelude.h"

namespace frizo {

class FrizoCell;

// A short scene that can go before an item, and starts the item when it ends.
class FrizoIngameItemCutSceneController : public Component {
  public:
    static void Describe(Schema<FrizoIngameItemCutSceneController>& schema);

    void Init(Handle<FrizoCell> cell, eGoodsType item);

  private:
    void EndCutScene();

    Handle<FrizoCell> Cell;
    eGoodsType nSelectItemId = eGoodsType_NONE;
};

}  // namespace frizo
