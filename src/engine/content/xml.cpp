/*
 * Parses XML text with pugixml and copies the tree into Elements that own their strings. ParseXml
 * indexes the line breaks first, so that both parse errors and converted elements can name their
 * file and line.
 */
#include "engine/content/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

// Turns offsets into a text into "file:line".
class LineIndex {
  public:
    LineIndex(std::string_view text, std::string_view name) : name(name) {
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            breaks.push_back(at);
        }
    }

    std::string Where(size_t offset) const {
        return fmt::format("{}:{}", name, std::ranges::lower_bound(breaks, offset) - breaks.begin() + 1);
    }

  private:
    std::string_view name;
    std::vector<size_t> breaks;
};

Element Convert(pugi::xml_node node, const LineIndex& lines) {
    Element element{.tag = node.name(), .where = lines.Where(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // pugixml keeps repeated attributes, and Find would return just the first, so a repeat is
        // refused here.
        if (element.Find(attribute.name())) {
            element.Fail(fmt::format("the attribute \"{}\" is given twice", attribute.name()));
        }
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, lines));
        } else {
            element.text += child.value();
        }
    }
    return element;
}

}  // namespace

Element ParseXml(std::string_view text, std::string_view name) {
    const LineIndex lines(text, name);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw ContentError(fmt::format("{}: {}", lines.Where(result.offset), result.description()));
    }
    return Convert(document.document_element(), lines);
}

}  // namespace engine
