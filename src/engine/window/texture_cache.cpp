#include "engine/window/texture_cache.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/core/guarded.h"

namespace engine {
namespace {

constexpr int kPixelBytes = 4;
// Smaller copies than these would reach across the padding between sprites.
constexpr int kMipLevels = 2;
// Keeps art that is shown at its own size on the full picture, where it is sharpest.
constexpr float kMipBias = -0.9f;

void DrainColours(SDL_Surface& surface) {
    const std::span bytes(static_cast<uint8_t*>(surface.pixels), static_cast<size_t>(surface.pitch) * surface.h);
    for (size_t i = 0; i < bytes.size(); i += kPixelBytes) {
        const int brightness = (bytes[i] * 30 + bytes[i + 1] * 59 + bytes[i + 2] * 11) / 100;
        std::fill_n(&bytes[i], 3, static_cast<uint8_t>(brightness));
    }
}

template <class Function>
Function* FindGl(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL's renderer knows no mipmaps, and without them art that is shown small looks jagged.
void AddMipmaps(SDL_Renderer& renderer, SDL_Texture& texture) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") {
        return;
    }
    const auto generate = FindGl<void(GLenum)>("glGenerateMipmap");
    const auto set = FindGl<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) {
        return;
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(&texture);
}

}  // namespace

SDL_Texture* TextureCache::Get(const Texture& texture) {
    Copy& copy = copies[texture.GetLifetime()];
    if (std::exchange(copy.revision, texture.revision) == texture.revision) {
        return copy.texture.get();
    }
    Guarded(nullptr, "loading a texture", [&] {
        if (!texture.file.empty()) {
            copy.texture = Load(texture);
            return;
        }
        if (!copy.texture) {
            copy.texture = Create(texture.width, texture.height);
        }
        SDL_UpdateTexture(copy.texture.get(), nullptr, texture.pixels.data(), texture.width * kPixelBytes);
    });
    return copy.texture.get();
}

void TextureCache::Prune() {
    std::erase_if(copies, [](const auto& copy) { return !copy.first.IsAlive(); });
}

SdlPtr<SDL_Texture> TextureCache::Create(int width, int height) {
    auto texture = Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                       "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlPtr<SDL_Texture> TextureCache::Load(const Texture& texture) {
    const std::string attempt = "read " + texture.file.string();
    auto surface = Own(IMG_Load(texture.file.c_str()), attempt);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), attempt);
    }
    if (texture.grey) {
        DrainColours(*surface);
    }
    SdlPtr<SDL_Texture> loaded = Create(surface->w, surface->h);
    SDL_UpdateTexture(loaded.get(), nullptr, surface->pixels, surface->pitch);
    AddMipmaps(renderer, *loaded);
    return loaded;
}

}  // namespace engine
