/*
 * Gives SDL objects a single owner that frees them with the function for their type, and turns SDL
 * failures into exceptions.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& attempt) {
    // SDL keeps just its latest error message, so call this right after the failure, before other
    // SDL calls can replace it.
    throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

// Takes over what SDL has just made. Throws when that is null.
template <class T>
SdlPtr<T> Own(T* made, const std::string& attempt) {
    if (!made) {
        ThrowSdlError(attempt);
    }
    return SdlPtr<T>(made);
}

}  // namespace engine
