#pragma once

#include <memory>

#include "engine/draw/atlas.h"
#include "engine/draw/sprite.h"
#include "game/foundation/prelude.h"

namespace frizo {

// A player's picture in a list row: it is in no atlas, so the row keeps the texture and the frame that shows it.
struct ProfilePicture {
    // Shows the picture, or the stock face in its place when there is none.
    void Show(std::shared_ptr<const Texture> picture, Sprite& profile, Node& noProfile);

    std::shared_ptr<const Texture> texture;
    SpriteFrame frame;
};

}  // namespace frizo
