/*
 * Renders each glyph on its first request and packs it into rows on square pages, left to right
 * and top down. Get answers from the map or has Add copy the image in, after MakeRoom has moved
 * the pen to a free place. Entries point at their pages, so both are dropped together, and the
 * generation tells holders of old entries to ask again.
 */
#include "engine/draw/glyph_atlas.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMaxPages = 12;
constexpr int kMargin = 1;
constexpr size_t kPixelBytes = sizeof(GlyphImage::Pixel);
constexpr unsigned kOpaque = 255;

// Glyphs have about twice the display's pixels, as the art has. That keeps them sharp between pixels and while they
// move, and a label that grows passes through only a few sizes.
constexpr float kOversampling = 1.5f;
constexpr std::array kSizes = {16, 24, 32, 44, 60, 84, 116, 160, 224};

// A page holds its colours multiplied by their alpha, which is what filtering between pixels needs.
void Premultiplied(const GlyphImage::Pixel& pixel, uint8_t* target) {
    const unsigned alpha = pixel[3];
    // Half-transparent 200 becomes 200 * 128 / 255 = 100.
    for (size_t channel = 0; channel < 3; ++channel) {
        target[channel] = static_cast<uint8_t>(pixel[channel] * alpha / kOpaque);
    }
    target[3] = pixel[3];
}

}  // namespace

// Takes the first listed size that is large enough: 20 display pixels ask for 30 and get 32.
// Beyond the list the largest serves, stretched.
int GlyphAtlas::PixelsFor(float displayPixels) {
    const auto size = std::ranges::lower_bound(kSizes, static_cast<int>(displayPixels * kOversampling));
    return size == kSizes.end() ? kSizes.back() : *size;
}

size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
    constexpr size_t kMix = 0x9e3779b97f4a7c15ULL;
    size_t hash = std::hash<unsigned>()(key.index);
    for (const int part : {key.face, key.pixels, key.outline}) {
        hash = (hash ^ std::hash<int>()(part)) * kMix;
    }
    return hash;
}

// A glyph that shows nothing is remembered too, so it is not rendered again.
const GlyphAtlas::Entry& GlyphAtlas::Get(const GlyphKey& key) {
    const auto [entry, isNew] = entries.try_emplace(key);
    if (isNew) {
        entry->second = Add(RenderGlyph(key), key.pixels);
    }
    return entry->second;
}

size_t GlyphAtlas::PageBytes() const {
    size_t bytes = 0;
    for (const Texture& page : pages) {
        bytes += page.pixels.size();
    }
    return bytes;
}

void GlyphAtlas::Run(Phase phase) {
    if (phase == Phase::Input && pages.size() > kMaxPages) {
        // The pen may stay where it is, since MakeRoom resets it when there are no pages.
        entries.clear();
        pages.clear();
        ++generation;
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
        for (int x = 0; x < image.width; ++x) {
            Premultiplied(image.pixels[y * image.width + x], &page.pixels[(target + x) * kPixelBytes]);
        }
    }
    ++page.revision;

    // Page rows run downwards but y runs up, so the minimum corner takes the glyph's bottom row.
    // Both rectangles include the empty margin, which keeps neighbours out of the filtered edge.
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
    // A deque leaves earlier pages in place as it grows, so the entries' pointers hold.
    Texture& page = pages.emplace_back();
    page.width = page.height = kPageSize;
    page.pixels.assign(kPageSize * kPageSize * kPixelBytes, 0);
}

}  // namespace engine
