#include "bake/art/packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/content/markup.h"

namespace bake {
namespace {

constexpr int kSmallestSide = 256;
constexpr int kLargestSide = 4096;

using Rects = std::vector<stbrp_rect>;

// Marks the rectangles that find room in a square, and tells whether all did.
bool PackSquare(Rects& rects, int side) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(side);
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, rects.data(), int(rects.size()));
}

// Whole sheets, in the order of the list, as many as fit on one page. A sheet's sprites are mostly drawn together, and
// each page that a screen draws from by turns costs a draw call more. Empty when not even the first sheet fits.
Rects WholeSheets(const Rects& rects, std::span<const Sprite> sprites) {
    Rects chosen;
    std::vector<std::string_view> tried;
    for (const stbrp_rect& first : rects) {
        const std::string_view sheet = sprites[first.id].sheet;
        if (std::ranges::find(tried, sheet) != tried.end()) {
            continue;
        }
        tried.push_back(sheet);
        Rects candidate = chosen;
        std::ranges::copy_if(rects, std::back_inserter(candidate),
                             [&](const stbrp_rect& rect) { return sprites[rect.id].sheet == sheet; });
        if (PackSquare(candidate, kLargestSide)) {
            chosen = std::move(candidate);
        }
    }
    return chosen;
}

// Makes a page of the rectangles that fit and removes them from the list.
Page TakePage(Rects& rects, std::span<const Sprite> sprites) {
    if (!PackSquare(rects, kLargestSide)) {
        if (Rects sheets = WholeSheets(rects, sprites); !sheets.empty()) {
            std::erase_if(rects, [&](const stbrp_rect& rect) {
                return std::ranges::find(sheets, rect.id, &stbrp_rect::id) != sheets.end();
            });
            return TakePage(sheets, sprites);
        }
    }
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
    Rects rects;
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
