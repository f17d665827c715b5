/*
 * Rasterizes a sprite's SVG with librsvg onto a Cairo canvas and stores the result as a PNG in the
 * cache. Drawing happens only when the cache calls back for a missing result. The SVG text is the
 * whole key and contains the pixel size, so another scale gives another file.
 */
#include "bake/art/sprite.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "bake/art/canvas.h"
#include "bake/art/image.h"
#include "engine/content/markup.h"

namespace bake {
namespace {

// Undoes Cairo's premultiplied alpha, rounding to nearest. A red of 64 at alpha 128 gives (64 *
// 255 + 64) / 128 = 128. The channels are computed only when alpha is not 0, which avoids a
// division by zero.
Pixel Straighten(uint32_t premultiplied) {
    const uint32_t alpha = premultiplied >> 24;
    const auto channel = [&](int shift) {
        return uint8_t(((premultiplied >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return alpha == 0 ? Pixel() : Pixel{channel(16), channel(8), channel(0), uint8_t(alpha)};
}

Image ToImage(cairo_surface_t* surface) {
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // The stride is in bytes and may exceed the row's width, so rows are stepped by it.
    const size_t stride = cairo_image_surface_get_stride(surface) / sizeof(uint32_t);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.At(x, y) = Straighten(pixels[y * stride + x]);
        }
    }
    return image;
}

Image Draw(const Sprite& sprite) {
    const Canvas canvas(sprite.pixelWidth, sprite.pixelHeight);
    const RsvgRectangle viewport{0, 0, double(sprite.pixelWidth), double(sprite.pixelHeight)};
    g_autoptr(GError) error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(sprite.svg.data());
    const std::unique_ptr<RsvgHandle, void (*)(void*)> document(
        rsvg_handle_new_from_data(bytes, sprite.svg.size(), &error), g_object_unref);
    if (!document || !rsvg_handle_render_document(document.get(), canvas.pen.get(), &viewport, &error)) {
        throw engine::ContentError(
            fmt::format("{}: cannot draw \"{}\": {}", sprite.where, sprite.name, error->message));
    }
    return ToImage(canvas.surface.get());
}

}  // namespace

Path Render(const Sprite& sprite, const Cache& cache) {
    return cache.Get(sprite.svg, [&] {
        Image image = Draw(sprite);
        image.BleedColour();
        return image.ToPng();
    });
}

}  // namespace bake
