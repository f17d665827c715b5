/*
 * Gathers the sprites of several sheets, arranges them in rows on a page of fixed width and draws
 * each with its caption. The page's height follows from the finished layout, so cells are placed
 * before the canvas exists. Cells point into the sprite list, which therefore must not change once
 * LayOut has run. Pictures come from Render through a cache in the temporary folder, so unchanged
 * sprites need not be rasterized again.
 */
#include "bake/art/preview.h"

#include <algorithm>
#include <cmath>

#include "bake/art/canvas.h"
#include "bake/art/sheet_reader.h"

namespace bake {
namespace {

constexpr double kPageWidth = 1600;
constexpr double kComfortableArea = 1500 * 1100;
constexpr double kLongestSide = 900;
constexpr double kGap = 12;
constexpr double kCaptionSize = 14;
constexpr double kCaptionHeight = 20;
constexpr double kLetterWidth = 8.6;

// A sprite's place on the preview, in pixels.
struct Cell {
    const Sprite* sprite = nullptr;
    double width = 0;
    double height = 0;
    double x = 0;
    double y = 0;
};

// Climbs to the nearest ancestor called "art" and stops at the root. A sheet outside such a folder
// gets its own folder instead.
Path ArtFolderOf(const Path& sheet) {
    for (Path folder = sheet.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "art") {
            return folder;
        }
    }
    return sheet.parent_path();
}

// Pixels for each layout unit: the more there is to show, the fewer.
double Zoom(const std::vector<Sprite>& sprites) {
    double area = 0;
    for (const Sprite& sprite : sprites) {
        area += sprite.width * sprite.height;
    }
    // An area of 412,500 square units gives sqrt(4) = 2, and 1,650,000 gives 1; larger areas stay
    // at 1 and the page grows downwards. An empty list divides by zero, which the clamp turns into
    // 2.
    return std::clamp(std::sqrt(kComfortableArea / area), 1.0, 2.0);
}

std::vector<Cell> LayOut(const std::vector<Sprite>& sprites) {
    const double zoom = Zoom(sprites);
    std::vector<Cell> cells;
    double x = kGap;
    double y = kGap;
    double rowHeight = 0;
    for (const Sprite& sprite : sprites) {
        // The limit on the longest side can push the scale below 1: a sprite 1800 units wide is
        // drawn at 0.5.
        const double scale = std::min(zoom, kLongestSide / std::max(sprite.width, sprite.height));
        // A column is as wide as the picture or its estimated caption, whichever is wider, so that
        // long names do not run into the next cell.
        const double room = std::ceil(std::max(sprite.width * scale, sprite.name.size() * kLetterWidth)) + kGap;
        if (x + room > kPageWidth) {
            x = kGap;
            y += std::ceil(rowHeight) + kCaptionHeight + kGap;
            rowHeight = 0;
        }
        cells.push_back({&sprite, sprite.width * scale, sprite.height * scale, x, y});
        rowHeight = std::max(rowHeight, cells.back().height);
        x += room;
    }
    return cells;
}

void Draw(cairo_t* pen, const Cell& cell, const Cache& cache) {
    // A faint box shows the sprite's bounds.
    cairo_set_source_rgba(pen, 1, 1, 1, 0.08);
    cairo_rectangle(pen, cell.x, cell.y, cell.width, cell.height);
    cairo_fill(pen);

    const Surface picture(cairo_image_surface_create_from_png(Render(*cell.sprite, cache).c_str()));
    // The picture is scaled from its own pixels to the cell. Saving and restoring keeps that
    // transform away from the caption and the cells that follow.
    cairo_save(pen);
    cairo_translate(pen, cell.x, cell.y);
    cairo_scale(pen, cell.width / cell.sprite->pixelWidth, cell.height / cell.sprite->pixelHeight);
    cairo_set_source_surface(pen, picture.get(), 0, 0);
    cairo_paint(pen);
    cairo_restore(pen);

    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_set_font_size(pen, kCaptionSize);
    // Cairo places text by its baseline, hence the font size added below the picture.
    cairo_move_to(pen, cell.x, cell.y + cell.height + kCaptionSize);
    cairo_show_text(pen, cell.sprite->name.c_str());
    cairo_new_path(pen);
}

}  // namespace

void WritePreview(const std::vector<Path>& sheets, std::string_view only, const Path& png) {
    std::vector<Sprite> sprites;
    for (const Path& sheet : sheets) {
        // The absolute path lets ArtFolderOf see all the ancestors, even when the sheet was named
        // relative to the current folder.
        const Path file = std::filesystem::canonical(sheet);
        std::ranges::move(SheetReader(ArtFolderOf(file)).Read(file), std::back_inserter(sprites));
    }
    std::erase_if(sprites, [&](const Sprite& sprite) { return sprite.name.find(only) == std::string::npos; });
    const std::vector<Cell> cells = LayOut(sprites);
    double height = kGap;
    for (const Cell& cell : cells) {
        height = std::max(height, cell.y + cell.height + kCaptionHeight + kGap);
    }
    const Canvas canvas(kPageWidth, height);
    cairo_set_source_rgb(canvas.pen.get(), 0.36, 0.42, 0.52);
    cairo_paint(canvas.pen.get());
    const Cache cache(std::filesystem::temp_directory_path() / "frizo-preview");
    for (const Cell& cell : cells) {
        Draw(canvas.pen.get(), cell, cache);
    }
    if (cairo_surface_write_to_png(canvas.surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

}  // namespace bake
