#pragma once

#include "engine/draw/sprite.h"
#include "game/foundation/prelude.h"
#include "game/stage/board/records/block_info.h"

namespace frizo {

// The picture of a block that is tossed up, falls and fades.
class FrizoMatchBlockRemoveEffect : public Component {
  public:
    static void Describe(Schema<FrizoMatchBlockRemoveEffect>& schema);

    void Init(const FrizoBlockInfo& block_info);

    void Update() override;

  private:
    Handle<Sprite> uiBase;
    Vec2 vMoveVelocity;
    float fMoveTime = 0;
};

}  // namespace frizo
