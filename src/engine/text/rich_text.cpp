/*
 * Turns UTF-8 into characters and a parallel list of colours, always pushed together so that one
 * index serves both. Parse tries to take a tag at each position and otherwise consumes one
 * character. Open colours form a stack, so "[-]" returns to the colour around it.
 */
#include "engine/text/rich_text.h"

#include "engine/core/parse.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

constexpr size_t kLongestTag = std::string_view("[rrggbbaa]").size();

// Takes a tag off the front of the text, if one is there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& openColors) {
    // The search stops at the longest possible tag, so a bracket closed later is plain text.
    const size_t close = text.starts_with('[') ? text.substr(0, kLongestTag).find(']') : std::string_view::npos;
    if (close == std::string_view::npos) {
        return false;
    }
    const std::string tag = FromCodePoints(text.substr(1, close - 1));
    // Shorter words such as "[abc]" stay text, whatever ParseColor would make of them.
    const std::optional<Color> color = tag.size() >= 6 ? ParseColor("#" + tag) : std::nullopt;
    if (color) {
        openColors.push_back(*color);
    } else if (tag != "-") {
        // The text is still untouched, so Parse takes the bracket as an ordinary character.
        return false;
    } else if (!openColors.empty()) {
        // A surplus "[-]" is removed from the text but changes no colour.
        openColors.pop_back();
    }
    text.remove_prefix(close + 1);
    return true;
}

}  // namespace

RichText RichText::Parse(std::string_view utf8, bool markup) {
    RichText text;
    std::vector<Color> openColors;
    const std::u32string source = ToCodePoints(utf8);
    for (std::u32string_view rest = source; !rest.empty();) {
        if (markup && TakeTag(rest, openColors)) {
            continue;
        }
        const char32_t character = rest.front();
        rest.remove_prefix(1);
        // Other control characters, such as a carriage return, are dropped along with their
        // colour.
        if (character >= ' ' || character == '\n' || character == '\t') {
            text.characters.push_back(character == '\t' ? ' ' : character);
            text.colors.push_back(openColors.empty() ? std::nullopt : std::optional(openColors.back()));
        }
    }
    return text;
}

}  // namespace engine
