/*
 * Turns the sprite sources into packed atlas pages and a list that tells where each sprite lies.
 * Sprites are grouped by top-level folder, packed into pages, drawn through the cache and linked
 * into the output, with sprites.txt written last. Pages and placements refer to sprites by
 * pointer, so the atlases must stay alive and unchanged until the drawing is done.
 */
#include <fmt/format.h>

#include "bake/art/image.h"
#include "bake/art/packer.h"
#include "bake/art/sheet_reader.h"
#include "bake/steps.h"

namespace bake {
namespace {

// Only one background shows at a time, so each gets a page that loads without the others.
constexpr std::string_view kBackgrounds = "backgrounds";

using Atlases = std::map<std::string, std::vector<Sprite>>;

Atlases ReadAtlases(Job& job) {
    SheetReader reader(job.source);
    Atlases atlases;
    // Spans all folders, so a sprite name must be unique across every atlas, not just within its
    // own.
    std::map<std::string, std::string> placeByName;
    for (const Path& file : FilesBelow(job.source)) {
        const std::string folder = file.lexically_relative(job.source).begin()->stem();
        job.Try([&] {
            for (Sprite& sprite : reader.Read(file)) {
                if (const auto [first, added] = placeByName.emplace(sprite.name, sprite.where); !added) {
                    throw engine::ContentError(fmt::format("{}: the sprite \"{}\" is already defined at {}",
                                                           sprite.where, sprite.name, first->second));
                }
                // Each background becomes an atlas of its own: one named "sky" goes to
                // "backgrounds_sky", and its first page is "backgrounds_sky_0.png".
                atlases[folder == kBackgrounds ? folder + "_" + sprite.name : folder].push_back(std::move(sprite));
            }
        });
    }
    return atlases;
}

Path RenderPage(const Page& page, const Cache& cache) {
    // The cache key is made of each sprite's SVG digest and position, so changing a drawing or
    // moving it leads to a different entry.
    std::string layout = "page";
    for (const auto& [sprite, x, y] : page.placements) {
        layout += fmt::format(" {} {} {}", Digest(sprite->svg), x, y);
    }
    return cache.Get(layout, [&] {
        Image image(page.width, page.height);
        for (const auto& [sprite, x, y] : page.placements) {
            image.Paste(Image::LoadPng(Render(*sprite, cache)), x, y, kPadding);
        }
        return image.ToPng();
    });
}

// Small windows load the half-size copy. Backgrounds have no pixels to spare for one.
void WritePage(Job& job, const std::string& file, const Page& page) {
    const Path whole = RenderPage(page, job.cache);
    job.Link(file, whole);
    if (!file.starts_with(kBackgrounds)) {
        const auto halve = [&] { return Image::LoadPng(whole).Halved().ToPng(); };
        // The key builds on the cached page's file name, so the half-size copy follows its page.
        // "ui_0.png" gets "ui_0.half.png" beside it.
        job.Link(Path(file).replace_extension(".half.png"), job.cache.Get("half " + whole.filename().string(), halve));
    }
}

// One tab-separated line per sprite: name, page file, position, size in pixels, size, then the
// slice values, each in a column of its own. Whatever reads the list depends on this order.
std::string ListLine(const Placement& placement, std::string_view pageFile) {
    const Sprite& sprite = *placement.sprite;
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", sprite.name, pageFile, placement.x, placement.y,
                       sprite.pixelWidth, sprite.pixelHeight, sprite.width, sprite.height,
                       fmt::join(sprite.slice, "\t"));
}

}  // namespace

void BakeAtlases(Job& job) {
    const Atlases atlases = ReadAtlases(job);
    std::vector<std::pair<std::string, Page>> pages;
    // These pointers are used after the loop's pages are gone, so they must lead to the sprites
    // held in atlases.
    std::vector<const Sprite*> sprites;
    std::string list;
    for (const auto& [atlas, members] : atlases) {
        // Page numbers start again at 0 for each atlas.
        int number = 0;
        for (const Page& page : Pack(members)) {
            const std::string file = fmt::format("{}_{}.png", atlas, number++);
            pages.emplace_back(file, page);
            for (const Placement& placement : page.placements) {
                sprites.push_back(placement.sprite);
                list += ListLine(placement, file);
            }
        }
    }
    // Drawing the sprites ahead of their pages keeps all threads busy when only one page has changed.
    job.TryInParallel(sprites.size(), [&](size_t i) { Render(*sprites[i], job.cache); });
    // Runs after the sprites are drawn, so that composing a page can take them from the cache.
    job.TryInParallel(pages.size(), [&](size_t i) { WritePage(job, pages[i].first, pages[i].second); });
    job.Write("sprites.txt", list);
    // Trimming waits until both passes have fetched all they need from the cache.
    job.cache.Trim();
}

}  // namespace bake
