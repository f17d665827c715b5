#include "engine/window/texture_cache.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <cmath>
#include <ranges>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/guarded.h"

namespace engine {
namespace {

constexpr int kPixelBytes = 4;
// Smaller copies than these would reach across the padding between sprites.
constexpr int kMipLevels = 2;
// Keeps art that is shown at its own size on the full picture, where it is sharpest.
constexpr float kMipBias = -0.9f;
// Art shown with no more of its pixels than this to one of the display's is drawn from the full copy alone, whose bias
// keeps it until then.
const float kTexelsPerPixelOfSmallerCopies = std::exp2(-kMipBias);

void Premultiply(std::span<uint8_t> bytes) {
    for (size_t i = 0; i < bytes.size(); i += kPixelBytes) {
        const unsigned alpha = bytes[i + 3];
        if (alpha != SDL_ALPHA_OPAQUE) {
            for (uint8_t& channel : bytes.subspan(i, 3)) {
                channel = static_cast<uint8_t>(channel * alpha / SDL_ALPHA_OPAQUE);
            }
        }
    }
}

void DrainColours(std::span<uint8_t> bytes) {
    for (size_t i = 0; i < bytes.size(); i += kPixelBytes) {
        const int brightness = (bytes[i] * 30 + bytes[i + 1] * 59 + bytes[i + 2] * 11) / 100;
        std::fill_n(&bytes[i], 3, static_cast<uint8_t>(brightness));
    }
}

// A decoded page leaves a hole of many megabytes, which the C library would keep for itself.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

template <class Function>
Function* FindGl(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL's renderer knows no mipmaps, and without them art that is shown small looks jagged. Tells whether it made them.
bool AddMipmaps(SDL_Renderer& renderer, SDL_Texture& texture, int levels) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") {
        return false;
    }
    const auto generate = FindGl<void(GLenum)>("glGenerateMipmap");
    const auto set = FindGl<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) {
        return false;
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(levels));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(&texture);
    return true;
}

bool SetShrinkingFilter(SDL_Texture& texture, GLenum filter) {
    const auto set = FindGl<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) {
        return false;
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLfloat>(filter));
    SDL_GL_UnbindTexture(&texture);
    return true;
}

}  // namespace

SDL_Texture* TextureCache::Get(const Texture& texture) {
    Copy& copy = copies[texture.GetLifetime()];
    copy.original = &texture;
    if (std::exchange(copy.revision, texture.revision) == texture.revision) {
        return copy.texture.get();
    }
    Guarded(nullptr, "loading a texture", [&] {
        if (!texture.file.empty()) {
            Load(texture, copy);
            ReturnFreedMemory();
            return;
        }
        if (!copy.texture) {
            copy.texture = Create(texture.width, texture.height);
        }
        SDL_UpdateTexture(copy.texture.get(), nullptr, texture.pixels.data(), texture.width * kPixelBytes);
    });
    return copy.texture.get();
}

void TextureCache::Prune(const Mesh& frame) {
    std::erase_if(copies, [&frame](const auto& entry) {
        const auto& [lifetime, copy] = entry;
        return !lifetime.IsAlive() || (copy.original->isBackground &&
                                       std::ranges::count(frame.batches, copy.original, &Mesh::Batch::texture) == 0);
    });
}

void TextureCache::UseHalfSize(bool half) {
    if (std::exchange(halfSize, half) != half) {
        copies.clear();
    }
}

bool TextureCache::AddSmallerCopies() {
    bool any = false;
    for (Copy& copy : copies | std::views::values) {
        if (copy.smallerCopiesToMake > 0 && copy.texture) {
            copy.hasSmallerCopies = AddMipmaps(renderer, *copy.texture, std::exchange(copy.smallerCopiesToMake, 0));
            copy.samplesSmallerCopies = copy.hasSmallerCopies;
            any = true;
        }
    }
    return any;
}

void TextureCache::SampleSmallerCopies(const Texture& texture, float texelsPerPixel) {
    const auto found = copies.find(texture.GetLifetime());
    if (found == copies.end() || !found->second.hasSmallerCopies) {
        return;
    }
    Copy& copy = found->second;
    const bool wanted = texelsPerPixel > kTexelsPerPixelOfSmallerCopies;
    if (wanted != copy.samplesSmallerCopies &&
        SetShrinkingFilter(*copy.texture, wanted ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)) {
        copy.samplesSmallerCopies = wanted;
    }
}

SdlPtr<SDL_Texture> TextureCache::Create(int width, int height) {
    auto texture = Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                       "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextureCache::Load(const Texture& texture, Copy& copy) {
    const auto halfFile = std::filesystem::path(texture.file).replace_extension(".half.png");
    const bool isHalf = halfSize && std::filesystem::exists(halfFile);
    const std::filesystem::path& file = isHalf ? halfFile : texture.file;
    const std::string attempt = "read " + file.string();
    auto surface = Own(IMG_Load(file.c_str()), attempt);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), attempt);
    }
    const std::span bytes(static_cast<uint8_t*>(surface->pixels), static_cast<size_t>(surface->pitch) * surface->h);
    if (texture.grey) {
        DrainColours(bytes);
    }
    Premultiply(bytes);
    copy.texture = Create(surface->w, surface->h);
    SDL_UpdateTexture(copy.texture.get(), nullptr, surface->pixels, surface->pitch);
    // They are made after the frame, when the decoded picture has been let go, so that the page is never held twice.
    copy.smallerCopiesToMake = texture.isBackground ? 0 : isHalf ? kMipLevels - 1 : kMipLevels;
}

}  // namespace engine
