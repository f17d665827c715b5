#include "bake/art/packer.h"

#include <gmock/gmock.h>

#include <map>

namespace bake {
namespace {

// Four of these fill a page.
constexpr int kQuarterPage = 2000;

std::vector<Sprite> Sheets(std::initializer_list<std::pair<const char*, int>> counts) {
    std::vector<Sprite> sprites;
    for (const auto& [sheet, count] : counts) {
        for (int i = 0; i < count; ++i) {
            sprites.push_back({.name = sheet + std::to_string(i),
                               .sheet = sheet,
                               .pixelWidth = kQuarterPage,
                               .pixelHeight = kQuarterPage});
        }
    }
    return sprites;
}

// The sheets of each page, and how many of its sprites each has there.
std::vector<std::map<std::string, int>> Layout(const std::vector<Page>& pages) {
    std::vector<std::map<std::string, int>> layout;
    for (const Page& page : pages) {
        auto& sheets = layout.emplace_back();
        for (const Placement& placement : page.placements) {
            ++sheets[placement.sprite->sheet];
        }
    }
    return layout;
}

TEST(PackerTest, KeepsEachSheetOnOnePageWhenItFitsOne) {
    using Layouts = std::vector<std::map<std::string, int>>;
    const struct {
        std::vector<Sprite> sprites;
        Layouts pages;
    } cases[] = {
        {Sheets({{"a", 1}, {"b", 2}}), {{{"a", 1}, {"b", 2}}}},
        // Taken in the sprites' order, the second sheet would be cut over two pages.
        {Sheets({{"a", 3}, {"b", 3}}), {{{"a", 3}}, {{"b", 3}}}},
        // A later sheet fills the room that a larger one leaves.
        {Sheets({{"a", 3}, {"b", 2}, {"c", 1}}), {{{"a", 3}, {"c", 1}}, {{"b", 2}}}},
        // A sheet larger than a page is cut where it must be.
        {Sheets({{"a", 6}}), {{{"a", 4}}, {{"a", 2}}}},
    };
    for (const auto& [sprites, pages] : cases) {
        EXPECT_EQ(Layout(Pack(sprites)), pages) << sprites.size() << " sprites";
    }
}

}  // namespace
}  // namespace bake
