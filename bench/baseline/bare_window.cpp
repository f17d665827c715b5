// The least that a program must do to show a frame through OpenGL: what the game's start and memory are held against.
#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* const renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, 720, 1280, 0), -1, 0);
    if (!renderer) {
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
}
