#include "engine/text/rich_text.h"

#include <utf8proc.h>

#include "engine/core/parse.h"

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes a tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color>& openColors) {
    const size_t close = text.starts_with('[') ? text.find(']') : std::string_view::npos;
    if (close == std::string_view::npos) {
        return false;
    }
    const std::string tag(text.substr(1, close - 1));
    const std::optional<Color> color = tag.size() >= 6 ? ParseColor("#" + tag) : std::nullopt;
    if (color) {
        openColors.push_back(*color);
    } else if (tag != "-") {
        return false;
    } else if (!openColors.empty()) {
        openColors.pop_back();
    }
    text.remove_prefix(close + 1);
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &character);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : kReplacementCharacter;
}

}  // namespace

RichText RichText::Parse(std::string_view utf8, bool markup) {
    RichText text;
    std::vector<Color> openColors;
    while (!utf8.empty()) {
        if (markup && TakeTag(utf8, openColors)) {
            continue;
        }
        const char32_t character = TakeCharacter(utf8);
        if (character >= ' ' || character == '\n' || character == '\t') {
            text.characters.push_back(character == '\t' ? ' ' : character);
            text.colors.push_back(openColors.empty() ? std::nullopt : std::optional(openColors.back()));
        }
    }
    return text;
}

std::string RichText::ToUtf8() const {
    std::string utf8;
    for (const char32_t character : characters) {
        uint8_t bytes[4];
        utf8.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return utf8;
}

}  // namespace engine
