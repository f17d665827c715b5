// The least that a program must do to show a textured frame through OpenGL: what the game's start and memory are held
// against. Its picture is made in memory, so that the figure holds no reading or decoding of a file.
#include <SDL.h>

#include <cstdint>
#include <vector>

int main() {
    constexpr int kWidth = 720;
    constexpr int kHeight = 1280;
    constexpr int kSide = 256;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* const renderer =
        SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, 0), -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        return EXIT_FAILURE;
    }
    std::vector<uint32_t> pixels(kSide * kSide);
    for (int index = 0; index < kSide * kSide; ++index) {
        pixels[index] = 0xff000000U | static_cast<uint32_t>(index % kSide) << 8U | static_cast<uint32_t>(index / kSide);
    }
    SDL_Texture* const texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * sizeof(uint32_t));
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}
