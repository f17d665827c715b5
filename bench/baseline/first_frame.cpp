// Preloaded into a program, this ends it once its first frame is on the screen. So the game is timed as it ships.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    _exit(EXIT_SUCCESS);
}
