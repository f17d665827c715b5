/*
 * Turns each symbol of an SVG sheet into a Sprite that carries its own complete SVG document. The
 * constructor first collects the definitions in the "shared" folder; Read then adds those of one
 * sheet and cuts out its symbols. Definitions point into parsed elements, so those elements have
 * to stay alive and in place while sprites are being made.
 */
#include "bake/art/sheet_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace bake {
namespace {

using engine::Element;

constexpr double kDefaultScale = 2;

template <size_t Count>
std::array<double, Count> Numbers(const Element& element, std::string_view attribute) {
    std::istringstream stream(element.Require(attribute));
    std::array<double, Count> numbers = {};
    for (double& number : numbers) {
        stream >> number;
    }
    // Too few numbers break the stream, and anything left over is read into `rest`; both fail.
    // Only white space separates numbers, so "0,0,24,24" is refused at the first comma.
    if (std::string rest; !stream || stream >> rest) {
        element.Fail(fmt::format("\"{}\" needs {} number(s)", attribute, Count));
    }
    return numbers;
}

// The symbol as a root element of the sprite's size. It inherits from the sheet, as it would inside it.
Element Drawing(const Element& sheet, const Element& symbol, const Sprite& sprite) {
    Element group = symbol;
    // A symbol draws nothing until something uses it, while a group is drawn directly.
    group.tag = "g";
    // With its id, the group would count as the drawing's own definition and keep a shape of the
    // same name from being copied in.
    std::erase_if(group.attributes, [](const auto& attribute) { return attribute.name == "id"; });
    Element svg{.tag = "svg", .attributes = sheet.attributes, .children = {std::move(group)}, .where = symbol.where};
    svg.Set("xmlns", "http://www.w3.org/2000/svg");
    svg.Set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    svg.Set("viewBox", symbol.Require("viewBox"));
    svg.Set("width", std::to_string(sprite.pixelWidth));
    svg.Set("height", std::to_string(sprite.pixelHeight));
    // Pixel sizes are rounded up and may not match the viewBox's proportions exactly; stretching
    // fills them to the edge.
    svg.Set("preserveAspectRatio", "none");
    return svg;
}

Sprite ToSprite(const Element& sheet, const Element& symbol, const Definitions& definitions) {
    const auto [left, top, width, height] = Numbers<4>(symbol, "viewBox");
    const double scale = symbol.Find("data-scale") ? Numbers<1>(symbol, "data-scale")[0] : kDefaultScale;
    if (width <= 0 || height <= 0 || scale <= 0) {
        symbol.Fail("the sprite has no size");
    }
    Sprite sprite{.name = symbol.Require("id"), .where = symbol.where, .width = width, .height = height};
    // A width of 10.3 at scale 2 becomes 21 pixels. The sizes must be set before Drawing, which
    // writes them into the markup.
    sprite.pixelWidth = int(std::ceil(width * scale));
    sprite.pixelHeight = int(std::ceil(height * scale));
    if (symbol.Find("data-slice")) {
        sprite.slice = Numbers<4>(symbol, "data-slice");
    }
    sprite.svg = SelfContainedSvg(Drawing(sheet, symbol, sprite), definitions);
    return sprite;
}

}  // namespace

SheetReader::SheetReader(const Path& artFolder)
    : folder(artFolder), reader({.root = artFolder, .extension = ".svg", .namedStyles = false}) {
    for (const Path& file : FilesBelow(folder / "shared")) {
        if (file.extension() == ".svg" && reader.RootTag(MarkupPath(file)) != "template") {
            // The list never moves its elements as it grows, so the pointers that `shared` takes
            // stay valid.
            shared.Add(sharedSheets.emplace_back(reader.Read(MarkupPath(file))));
        }
    }
}

std::vector<Sprite> SheetReader::Read(const Path& file) {
    const std::string path = MarkupPath(file);
    if (file.extension() != ".svg" || path.starts_with("shared/") || reader.RootTag(path) == "template") {
        return {};
    }
    const Element sheet = reader.Read(path);
    // A copy for each sheet keeps its ids and styles from leaking into the next one.
    Definitions definitions = shared;
    definitions.Add(sheet);
    std::vector<Sprite> sprites;
    for (const Element& child : sheet.children) {
        if (child.tag == "symbol") {
            sprites.push_back(ToSprite(sheet, child, definitions));
            sprites.back().sheet = path;
        }
    }
    return sprites;
}

// For an art folder "art", the file "art/ui/icons.svg" becomes "ui/icons".
std::string SheetReader::MarkupPath(const Path& file) const {
    return file.lexically_relative(folder).replace_extension().generic_string();
}

}  // namespace bake
