#pragma once

#include <optional>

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

    // Puts the part back as the template has it, whatever the block's last use did to it.
    void Init();

  private:
    struct Pose {
        bool active;
        Vec2 position;
        Vec2 scale;
        float rotation;
        SpriteRef picture;
        Color color;
    };

    std::optional<Pose> templatePose;
};

}  // namespace frizo
