#pragma once

#include <vector>

#include "game/foundation/escape_key_process.h"
#include "game/foundation/goods.h"

namespace engine {
class Label;
}

namespace frizo {

// Names the selected item and dims all but the board. The back key cancels the selection.
class FrizoUISelectItemMessage : public FrizoEscapeKeyProcess {
  public:
    static void Describe(Schema<FrizoUISelectItemMessage>& schema);

    eGoodsType nItemId{};
    bool bIsEnable = false;

    void Enable(bool enable, eGoodsType itemId = {});
    void OnEscapeClick() override;

  private:
    void ShowItem();

    Handle<Node> objPivot;
    Handle<Label> uiItemName;
    Handle<Label> uiItemMsg;
    Handle<Label> uiItemCount;
    std::vector<Handle<Node>> objItemIcon;
};

}  // namespace frizo
