#include "engine/draw/glyph_atlas.h"

#include <cstring>

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMaxPages = 12;
constexpr int kMargin = 1;
constexpr size_t kPixelBytes = sizeof(GlyphImage::Pixel);

// Glyphs have about twice the display's pixels, as the art has. That keeps them sharp between pixels and while they
// move, and a label that grows passes through only a few sizes.
constexpr float kOversampling = 1.5f;
constexpr std::array kSizes = {16, 24, 32, 44, 60, 84, 116, 160, 224};

}  // namespace

int GlyphAtlas::PixelsFor(float displayPixels) {
    const auto size = std::ranges::lower_bound(kSizes, static_cast<int>(displayPixels * kOversampling));
    return size == kSizes.end() ? kSizes.back() : *size;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const GlyphKey& key) {
    const auto [entry, isNew] = entries.try_emplace(key);
    if (isNew) {
        entry->second = Add(RenderGlyph(key), key.pixels);
    }
    return entry->second;
}

void GlyphAtlas::Run(Phase phase) {
    if (phase == Phase::Input && pages.size() > kMaxPages) {
        entries.clear();
        pages.clear();
    }
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphImage& image, int pixelsPerEm) {
    const int width = image.width + 2 * kMargin;
    const int height = image.height + 2 * kMargin;
    if (image.pixels.empty() || width > kPageSize || height > kPageSize) {
        return {};
    }
    MakeRoom(width, height);
    Texture& page = pages.back();
    for (int y = 0; y < image.height; ++y) {
        const size_t target = (penY + kMargin + y) * kPageSize + penX + kMargin;
        std::memcpy(&page.pixels[target * kPixelBytes], &image.pixels[y * image.width], image.width * kPixelBytes);
    }
    ++page.revision;

    const Rect uv{Vec2(penX, penY + height) / kPageSize, Vec2(penX + width, penY) / kPageSize};
    const Vec2 topLeft = image.topLeft + Vec2(-kMargin, kMargin);
    const auto em = static_cast<float>(pixelsPerEm);
    penX += width;
    rowHeight = std::max(rowHeight, height);
    return {&page, uv, {(topLeft - Vec2(0, height)) / em, (topLeft + Vec2(width, 0)) / em}, image.coloured};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (penX + width > kPageSize) {
        penX = 0;
        penY += std::exchange(rowHeight, 0);
    }
    if (!pages.empty() && penY + height <= kPageSize) {
        return;
    }
    penX = penY = rowHeight = 0;
    Texture& page = pages.emplace_back();
    page.width = page.height = kPageSize;
    // Clear white, so that filtering leaves no dark rim.
    page.pixels.assign(kPageSize * kPageSize * kPixelBytes, 255);
    for (size_t alpha = kPixelBytes - 1; alpha < page.pixels.size(); alpha += kPixelBytes) {
        page.pixels[alpha] = 0;
    }
}

}  // namespace engine
