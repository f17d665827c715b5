#pragma once

#include <map>

#include "engine/draw/texture.h"
#include "engine/window/sdl_handles.h"

namespace engine {

// The graphics card's copies of the textures that have been drawn.
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer(renderer) {}

    // Null when it cannot be loaded, which is a failure the first time.
    SDL_Texture* Get(const Texture& texture);
    // Lets go of the copies of textures that no longer exist.
    void Prune();

  private:
    struct Copy {
        SdlPtr<SDL_Texture> texture;
        int revision = -1;
    };

    SdlPtr<SDL_Texture> Create(int width, int height);
    SdlPtr<SDL_Texture> Load(const Texture& texture);

    SDL_Renderer& renderer;
    std::map<Lifetime, Copy> copies;
};

}  // namespace engine
