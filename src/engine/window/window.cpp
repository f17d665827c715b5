/*
 * Opens an SDL window and draws the scenes into it, scaled to fit and centred on black. Draw finds
 * the picture's area, builds a mesh from the draw list and hands its batches in order to
 * Device::Submit, which fetches the texture, maps the points to display pixels and makes a draw
 * call. Present then shows the result, while SavePng draws for itself and reads the pixels back.
 * Device holds the state that these share.
 */
#include "engine/window/window.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/screen.h"
#include "engine/window/texel_density.h"
#include "engine/window/texture_cache.h"

namespace engine {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

class VideoSystem {
  public:
    explicit VideoSystem(bool offscreen) {
        if (offscreen) {
            // SDL reads both hints while its video starts, so they must be set before that. The
            // second leaves Ctrl+C to end the process instead of becoming a quit event.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ThrowSdlError("reach the display");
        }
        // SDL falls back to this driver without a word.
        if (!offscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            LogError("There is no display, so the window cannot be seen. Ctrl+C quits.");
        }
    }

    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

// The factor by which the logical screen fills a space.
float FitInto(Vec2 space) {
    return std::min(space.x / Screen::PixelSize().x, space.y / Screen::PixelSize().y);
}

SdlPtr<SDL_Window> OpenWindow(const Window::Options& options) {
    Vec2 size = Screen::PixelSize();
    SDL_Rect desktop;
    if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Only shrinks the window, never enlarges it. A 1000 x 2000 screen on a 1920 x 1000
        // desktop would have about 1766 x 920 to fit into, so a factor of 0.46 and a window of
        // about 460 x 920.
        size *= std::min(1.0f, FitInto(Vec2(desktop.w, desktop.h) * kShareOfDesktop));
    }
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return Own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.x), static_cast<int>(size.y), flags),
               "open a window");
}

// With colours that are multiplied by their alpha beforehand, light is just a colour that covers nothing. So glows
// and solid pictures share a draw call.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Alpha 128 turns a channel of 200 into 200 * 128 / 255 = 100. An additive point gets alpha 0, so
// the blend adds its colour and keeps all that lies beneath.
SDL_Color Premultiplied(const Mesh::Point& point) {
    const uint8_t alpha = point.color[3];
    const auto scaled = [&](int channel) {
        return static_cast<Uint8>(point.color[channel] * alpha / SDL_ALPHA_OPAQUE);
    };
    return {scaled(0), scaled(1), scaled(2), point.additive ? Uint8{0} : alpha};
}

}  // namespace

struct Window::Device {
    explicit Device(const Options& options)
        : video(options.offscreen),
          window(OpenWindow(options)),
          renderer(Own(SDL_CreateRenderer(window.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
                       "start drawing")),
          textures(*renderer),
          offscreen(options.offscreen) {}

    // Where the picture lies in the window, in the display's pixels.
    SDL_Rect PictureArea() const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        // A 1000 x 2000 screen in an output of 1200 x 1000 gets the factor 0.5: a picture of 500 x
        // 1000, with 350 pixels free on either side.
        const Vec2 size = Screen::PixelSize() * FitInto({width, height});
        const auto pictureWidth = static_cast<int>(std::round(size.x));
        const auto pictureHeight = static_cast<int>(std::round(size.y));
        return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
    }

    void Submit(const Mesh& mesh, const Mesh::Batch& batch, const Transform& toDisplay) {
        SDL_Texture* const texture = batch.texture ? textures.Get(*batch.texture) : nullptr;
        // Given no texture, SDL would fill the shapes with plain colour, so a batch whose texture
        // cannot be had is left out.
        if (batch.texture && !texture) {
            return;
        }
        // SDL_RenderGeometry blends as the texture says, or as the renderer says when there is
        // none.
        if (texture) {
            SDL_SetTextureBlendMode(texture, PremultipliedBlend());
        } else {
            SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend());
        }
        vertices.clear();
        // Only this batch's points are passed on, so its indices must count from firstPoint, not
        // from the start of the mesh.
        for (const Mesh::Point& point : std::span(mesh.points).subspan(batch.firstPoint, batch.pointCount)) {
            const Vec2 at = toDisplay.Apply(point.position);
            vertices.push_back({{at.x, at.y}, Premultiplied(point), {point.uv.x, point.uv.y}});
        }
        const std::span indices(&mesh.indices[batch.firstIndex], batch.indexCount);
        if (texture) {
            int width = 0;
            int height = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
            textures.SampleSmallerCopies(*batch.texture, MostTexelsPerPixel(vertices, indices, Vec2(width, height)));
        }
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), batch.pointCount, indices.data(),
                           batch.indexCount);
        ++drawCalls;
    }

    // The order matters: members are destroyed from the last to the first, so the texture copies
    // go before their renderer, and SDL's video after the window.
    VideoSystem video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    TextureCache textures;
    bool offscreen;
    DrawList drawList;
    std::vector<SDL_Vertex> vertices;
    int drawCalls = 0;
};

Window::Window(const Options& options) : device(std::make_unique<Device>(options)) {}

// Stands here because the unique_ptr can only delete a Device where that type is complete.
Window::~Window() = default;

void Window::Draw() {
    SDL_Renderer* const renderer = device->renderer.get();
    const SDL_Rect area = device->PictureArea();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // The clear ignores the viewport, so the bars around the picture turn black too.
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &area);

    const Vec2 scale(area.w / Screen::PixelSize().x, area.h / Screen::PixelSize().y);
    // SDL counts y down from the viewport's top, the logical screen up from its bottom. In an area
    // 1000 high at scale 0.5, row 0 lands at 1000 and row 2000 at 0.
    const Transform toDisplay = Transform::From({0, area.h}, 0, {scale.x, -scale.y}) * Screen::WorldToPixels();
    const Mesh& mesh = device->drawList.Build(scale.y);
    device->textures.Prune(mesh);
    // The art has two pixels to a layout unit. Screenshots keep them all, as a phone's display would.
    device->textures.UseHalfSize(!device->offscreen && area.h <= Screen::LayoutSize().y);
    device->drawCalls = 0;
    for (const Mesh::Batch& batch : mesh.batches) {
        device->Submit(mesh, batch, toDisplay);
    }
}

void Window::Present() {
    SDL_RenderPresent(device->renderer.get());
    device->textures.AddSmallerCopies();
}

void Window::SavePng(const std::filesystem::path& file) {
    Draw();
    // A screenshot shows art drawn small as a later frame would.
    if (device->textures.AddSmallerCopies()) {
        Draw();
    }
    const SDL_Rect area = device->PictureArea();
    const auto picture =
        Own(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 0, SDL_PIXELFORMAT_RGB24), "hold a screenshot");
    // Both calls return 0 on success, and a failed read skips the write.
    if (SDL_RenderReadPixels(device->renderer.get(), &area, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) ||
        IMG_SavePNG(picture.get(), file.c_str())) {
        ThrowSdlError("write " + file.string());
    }
}

Vec2 Window::ToScreenPixel(Vec2 windowPoint) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(device->window.get(), &width, &height);
    // The picture is centred, so measuring from the centre needs no bar widths. For a 1000 x 2000
    // screen in a 500 x 1000 window, the point (0, 0) is (-250, -500) from the centre, then (-500,
    // -1000) in screen pixels, and ends as (0, 2000).
    const Vec2 fromCentre = (windowPoint - Vec2(width, height) / 2) / FitInto({width, height});
    return Screen::PixelSize() / 2 + Vec2(fromCentre.x, -fromCentre.y);
}

int Window::DrawCalls() const {
    return device->drawCalls;
}

}  // namespace engine
