/*
 * Shows a texture through a frame of its own, or the noProfile node when the texture is null.
 */
#include "game/teams/profile_picture.h"

namespace frizo {

void ProfilePicture::Show(std::shared_ptr<const Texture> picture, Sprite& profile, Node& noProfile) {
    texture = std::move(picture);
    // A raw pointer, so the texture member must hold the picture for as long as the frame is
    // shown.
    frame.texture = texture.get();
    frame.uv = {{0, 1}, {1, 0}};
    frame.size = profile.Size();
    profile.SetSprite(SpriteRef{&frame});
    profile.GetNode().SetActive(texture != nullptr);
    noProfile.SetActive(texture == nullptr);
}

}  // namespace frizo
