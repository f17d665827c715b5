// A full-screen textured background and 121 blended 64-pixel sprites, drawn frame after frame in a window: what a
// drawn frame of a full board in play is held against. It prints the median and the slowest frame of FRAMES (300), in
// milliseconds of the wall clock, as the game's frames in a window are timed.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSprite = 64;
constexpr int kAcross = 11;
constexpr int kFramesToSkip = 10;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, uint32_t (*pixel)(int, int, int, int)) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<size_t>(y) * width + x] = pixel(x, y, width, height);
        }
    }
    SDL_Texture* const texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), static_cast<int>(width * sizeof(uint32_t)));
    return texture;
}

uint32_t Background(int x, int y, int width, int height) {
    return 0xff000000U | static_cast<uint32_t>(x * 255 / width) << 16U | static_cast<uint32_t>(y * 255 / height) << 8U;
}

// A round blob with a soft edge, so that blending has work on every pixel of its rim.
uint32_t Blob(int x, int y, int width, int) {
    const double half = width / 2.0;
    const double distance = std::hypot(x + 0.5 - half, y + 0.5 - half) / half;
    const auto alpha = static_cast<uint32_t>(std::clamp(1.0 - distance, 0.0, 0.25) * 4 * 255);
    return alpha << 24U | 0xff4080U;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* const renderer =
        SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, 0), -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        return EXIT_FAILURE;
    }
    SDL_Texture* const background = MakeTexture(renderer, kWidth, kHeight, Background);
    SDL_Texture* const blob = MakeTexture(renderer, kSprite, kSprite, Blob);
    SDL_SetTextureBlendMode(blob, SDL_BLENDMODE_BLEND);
    std::vector<double> times;
    for (int frame = 0; frame < frames + kFramesToSkip; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        const int left = (kWidth - kAcross * kSprite) / 2 + frame % 2;
        const int top = (kHeight - kAcross * kSprite) / 2;
        for (int cell = 0; cell < kAcross * kAcross; ++cell) {
            const SDL_Rect place{left + cell % kAcross * kSprite, top + cell / kAcross * kSprite, kSprite, kSprite};
            SDL_RenderCopy(renderer, blob, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        SDL_PumpEvents();
        if (frame >= kFramesToSkip) {
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::ranges::sort(times);
    std::printf("%.3f %.3f\n", times[times.size() / 2], times.back());
}
