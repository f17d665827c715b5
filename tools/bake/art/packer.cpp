#include "bake/art/packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/content/markup.h"

namespace bake {
namespace {

constexpr int kSmallestSide = 256;
constexpr int kLargestSide = 4096;

// Marks the rectangles that find room in a square, and tells whether all did.
bool PackSquare(std::vector<stbrp_rect>& rects, int side) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(side);
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, rects.data(), int(rects.size()));
}

// Makes a page of the rectangles that fit and removes them from the list.
Page TakePage(std::vector<stbrp_rect>& rects, std::span<const Sprite> sprites) {
    int side = kSmallestSide;
    while (!PackSquare(rects, side) && side < kLargestSide) {
        side *= 2;
    }
    Page page;
    for (const stbrp_rect& rect : rects) {
        if (rect.was_packed) {
            page.placements.push_back({&sprites[rect.id], rect.x + kPadding, rect.y + kPadding});
            page.width = std::max(page.width, rect.x + rect.w);
            page.height = std::max(page.height, rect.y + rect.h);
        }
    }
    std::erase_if(rects, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

}  // namespace

std::vector<Page> Pack(std::span<const Sprite> sprites) {
    std::vector<stbrp_rect> rects;
    for (const Sprite& sprite : sprites) {
        const stbrp_rect rect{
            .id = int(rects.size()), .w = sprite.pixelWidth + 2 * kPadding, .h = sprite.pixelHeight + 2 * kPadding};
        if (std::max(rect.w, rect.h) > kLargestSide) {
            throw engine::ContentError(sprite.where + ": the sprite is larger than a page; lower its data-scale");
        }
        rects.push_back(rect);
    }
    std::vector<Page> pages;
    while (!rects.empty()) {
        pages.push_back(TakePage(rects, sprites));
    }
    return pages;
}

}  // namespace bake
