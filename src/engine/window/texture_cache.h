#pragma once

#include <map>

#include "engine/draw/canvas.h"
#include "engine/draw/texture.h"
#include "engine/window/sdl_handles.h"

namespace engine {

// The graphics card's copies of the textures that have been drawn, their colours multiplied by their alpha.
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer(renderer) {}

    // Null when it cannot be loaded, which is a failure the first time.
    SDL_Texture* Get(const Texture& texture);
    // Lets go of the copies of textures that no longer exist, and of backgrounds that this frame lacks.
    void Prune(const Mesh& frame);
    // Whether to load the half-size copy of a file that has one, for a quarter of the memory and of the time.
    void UseHalfSize(bool half);
    // Makes the smaller copies of the files loaded since the last call, and tells whether there were any. Loading
    // leaves them out, so that a frame which loads a page is shown without waiting for them: until then the page is
    // drawn from its full copy alone.
    bool AddSmallerCopies();
    // Samples the smaller copies for the next draw with the texture only where it shows art small enough for them to
    // change the picture. Elsewhere they would only cost the software renderer a fifth more for each pixel.
    void SampleSmallerCopies(const Texture& texture, float texelsPerPixel);

  private:
    struct Copy {
        SdlPtr<SDL_Texture> texture;
        int revision = -1;
        const Texture* original = nullptr;
        int smallerCopiesToMake = 0;
        bool hasSmallerCopies = false;
        bool samplesSmallerCopies = false;
    };

    SdlPtr<SDL_Texture> Create(int width, int height);
    void Load(const Texture& texture, Copy& copy);

    SDL_Renderer& renderer;
    std::map<Lifetime, Copy> copies;
    bool halfSize = false;
};

}  // namespace engine
