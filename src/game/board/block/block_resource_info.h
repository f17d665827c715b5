#pragma once

#include "engine/draw/sprite.h"
#include "game/foundation/prelude.h"

namespace frizo {

// Marks a node of a block's template as a part that the code addresses by its number. Its layer and order come from
// the block's panel.
class FrizoBlockResourceInfo : public Component {
  public:
    static void Describe(Schema<FrizoBlockResourceInfo>& schema);

    int nSpriteDepth = 0;   // Within the block.
    Handle<Sprite> sprite;  // Empty for a part that only groups others.

    void Init();
};

}  // namespace frizo
