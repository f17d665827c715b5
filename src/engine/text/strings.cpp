/*
 * Cuts, joins, compares and measures UTF-8 text. Work that depends on what a character is, such as
 * its case or whether it is white space, decodes the bytes with ToCodePoints, handles whole code
 * points and encodes them again with FromCodePoints. Splitting, joining and plain searching stay
 * on bytes, as in valid UTF-8 one character is never found inside another. Decoding replaces
 * malformed bytes, so text that goes there and back can come out longer than it was.
 */
#include "engine/text/strings.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <functional>
#include <ranges>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsSpace(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // The tab and the line ends from U+0009 to U+000D belong to the control characters, not to the
    // separators, so they need a test of their own.
    return (character >= '\t' && character <= '\r') || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

// A control character (NUL among them) draws nothing, nor does a character that Unicode asks to be drawn as nothing
// when it is not understood: zero-width spaces and joiners, soft hyphens, variation selectors, the Hangul fillers. Some
// format characters, such as the Arabic number sign, do draw a mark.
bool DrawsNothing(char32_t character) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    return utf8proc_category(code) == UTF8PROC_CATEGORY_CC || utf8proc_get_property(code)->ignorable;
}

bool IsInvisible(char32_t character) {
    return IsSpace(character) || DrawsNothing(character);
}

// Maps code points one to one: the number of characters stays the same, though the number of bytes
// may change.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = ToCodePoints(text);
    for (char32_t& character : characters) {
        character = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(character)));
    }
    return FromCodePoints(characters);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever and remove nothing, so it leaves the text in
    // one piece. "a,,b" split at "," gives "a", "" and "b".
    while (!separator.empty() && Contains(text, separator)) {
        const size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

// What is put in is not searched again: "aaa" with "aa" replaced by "b" becomes "ba". An empty
// `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    // The byte is unsigned because std::isalnum is undefined for negative values. A space becomes
    // %20 and a slash %2F.
    for (const unsigned char byte : text) {
        const bool isPlain = std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_';
        escaped += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string Trim(std::string_view text) {
    // The view below points into this string, so it has to outlive the trimming.
    const std::u32string characters = ToCodePoints(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && IsSpace(rest.front())) {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && IsSpace(rest.back())) {
        rest.remove_suffix(1);
    }
    return FromCodePoints(rest);
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(ToCodePoints(text), IsInvisible);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // An empty part is found in every text. Lowering goes one code point at a time, so "ß" does
    // not match "ss".
    return Contains(ToLower(text), ToLower(part));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        characters += length > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
        // Stepping over a single bad byte keeps the loop moving and lets decoding resume at the
        // next one. A three-byte character that lacks its last byte thus gives two replacement
        // characters.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t character : codePoints) {
        // Four bytes are the most that UTF-8 needs. For a value above U+10FFFF the encoder returns
        // 0, so nothing is appended.
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

size_t CharacterCount(std::string_view text) {
    return ToCodePoints(text).size();
}

size_t VisibleCharacterCount(std::string_view text) {
    const std::u32string characters = ToCodePoints(text);
    const auto first = std::ranges::find_if_not(characters, IsInvisible);
    // The base of the reverse iterator lies just past the last visible character. If there is
    // none, `first` is the end and `last` the beginning, and the comparison below gives 0. For " a
    // b " the range is "a b", which counts 3.
    const auto last = std::ranges::find_if_not(characters | std::views::reverse, IsInvisible).base();
    return first < last ? static_cast<size_t>(std::count_if(first, last, std::not_fn(DrawsNothing))) : 0;
}

// A count beyond the end returns the whole text. It counts code points, so a letter can lose a
// combining mark that follows it.
std::string FirstCharacters(std::string_view text, size_t count) {
    return FromCodePoints(ToCodePoints(text).substr(0, count));
}

}  // namespace engine
