/*
 * Turns text into numbers, vectors, colours and lists. The number parsers share ParseWhole and the
 * splitters share Pieces; malformed values yield nullopt instead of throwing. The split pieces are
 * views into the caller's text, which must outlive them.
 */
#include "engine/core/parse.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// The base is a pack because from_chars takes one for integers only; the decimal parsers pass
// none.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    // Empty text and overflow set the error, "12px" stops before the end, and "inf" and "nan"
    // parse but aren't finite.
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) {
        return std::nullopt;
    }
    return value;
}

// The pieces between separators that are more than white space, trimmed.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        // A blank piece is dropped, so "a; ;b" gives two pieces, not three.
        if (const size_t first = piece.find_first_not_of(kSpace); first != std::string_view::npos) {
            pieces.push_back(piece.substr(first, piece.find_last_not_of(kSpace) - first + 1));
        }
        start = end + 1;
    }
    return pieces;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text != "true" && text != "false") {
        return std::nullopt;
    }
    return text == "true";
}

std::optional<Vec2> ParseVec2(std::string_view text) {
    const auto words = SplitWords(text);
    if (words.empty() || words.size() > 2) {
        return std::nullopt;
    }
    // With a single word, front and back are the same, so "3" gives (3, 3).
    const auto x = ParseFloat(words.front());
    const auto y = ParseFloat(words.back());
    if (!x || !y) {
        return std::nullopt;
    }
    return Vec2(*x, *y);
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const size_t digits = text.size() <= 4 ? 1 : 2;
    const size_t count = text.size() / digits;
    // Five digits count as two pairs and fail the minimum; seven make three pairs and fail on the
    // remainder.
    if (count < 3 || count > 4 || text.size() % digits != 0) {
        return std::nullopt;
    }
    // Dividing by the largest value makes short and long forms agree: "8" is 8/15 and "88" is
    // 136/255, the same number.
    const float full = digits == 1 ? 0xf : 0xff;
    // Opacity stays 1 when the text has only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i < count; ++i) {
        const auto value = ParseWhole<unsigned>(text.substr(i * digits, digits), 16);
        if (!value) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(*value) / full;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    return Pieces(text, kSpace);
}

std::vector<std::string_view> SplitList(std::string_view text) {
    return Pieces(text, text.find(';') == std::string_view::npos ? kSpace : ";");
}

}  // namespace engine
