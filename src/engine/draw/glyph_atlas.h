#pragma once

#include <deque>
#include <unordered_map>

#include "engine/core/service.h"
#include "engine/draw/texture.h"
#include "engine/text/glyph_image.h"

namespace engine {

// The glyphs that have been drawn so far, packed in rows on a few textures.
class GlyphAtlas : public Service {
  public:
    struct Entry {
        const Texture* texture = nullptr;  // Null when the glyph shows nothing.
        Rect uv;
        Rect bounds;  // In ems from the pen.
        bool coloured = false;
    };

    // The size to render glyphs at that will cover that many pixels an em on the display.
    static int PixelsFor(float displayPixels);

    // Valid until the next frame, and as long as the generation stays.
    const Entry& Get(const GlyphKey& key);
    // Rises each time the atlas starts afresh, when every entry and page is dropped.
    int Generation() const { return generation; }
    // What its pages hold in memory: a glyph is rendered when first drawn, so this grows until the atlas starts afresh.
    size_t PageBytes() const;

    // Starts afresh when it has grown large.
    void Run(Phase phase) override;

  private:
    Entry Add(const GlyphImage& image, int pixelsPerEm);
    void MakeRoom(int width, int height);

    // Hashed, because every label looks up each of its glyphs in every frame that it is drawn.
    struct KeyHash {
        size_t operator()(const GlyphKey& key) const;
    };

    std::unordered_map<GlyphKey, Entry, KeyHash> entries;
    std::deque<Texture> pages;
    int penX = 0;
    int penY = 0;
    int rowHeight = 0;
    int generation = 0;
};

}  // namespace engine
