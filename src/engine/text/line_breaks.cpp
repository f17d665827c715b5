#include "engine/text/line_breaks.h"

#include <utf8proc.h>

#include <numeric>

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U"、。，．！？：；）」』】〉》・ー～…々ぁぃぅぇぉっゃゅょァィゥェォッャュョๆ!?,.:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〈《(เแโใไ";
// Thai has no spaces between words. These vowels at least begin and end a syllable.
constexpr std::u32string_view kStartsSyllable = U"เแโใไ";
constexpr std::u32string_view kEndsSyllable = U"ะำๆ";
// Thai texts mark the other places between their words with this invisible space.
constexpr char32_t kZeroWidthSpace = 0x200B;

bool IsOneOf(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

// Katakana spells borrowed words, which stay whole, as in ブースター.
bool IsKatakana(char32_t character) {
    return (character >= 0x30A0 && character <= 0x30FF) || (character >= 0xFF66 && character <= 0xFF9F);
}

// Chinese and Japanese, which may break between any two characters.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// A text that marks its breaks with invisible spaces is broken only there and at its spaces: the syllable vowels also
// stand inside words, as in นโยบาย.
bool MayBreakBetween(char32_t previous, char32_t next, bool marksBreaks) {
    if (next == ' ' || IsOneOf(kNeverStartsLine, next) || IsOneOf(kNeverEndsLine, previous) ||
        ContinuesCharacter(previous, next) || (IsKatakana(previous) && IsKatakana(next))) {
        return false;
    }
    const bool betweenSyllables = IsOneOf(kStartsSyllable, next) || IsOneOf(kEndsSyllable, previous);
    return previous == ' ' || previous == kZeroWidthSpace || IsIdeographic(previous) || IsIdeographic(next) ||
           (betweenSyllables && !marksBreaks);
}

// Where the line that starts at `begin` gives way to the next.
size_t FindBreak(std::u32string_view text, std::span<const float> widths, size_t begin, float maxWidth,
                 bool& splitWord) {
    size_t lastChance = begin;
    float width = widths[begin];
    const bool marksBreaks = text.find(kZeroWidthSpace) != std::u32string_view::npos;
    for (size_t i = begin + 1; i < text.size(); ++i) {
        if (MayBreakBetween(text[i - 1], text[i], marksBreaks)) {
            lastChance = i;
        }
        width += widths[i];
        if (width > maxWidth && text[i] != ' ' && !ContinuesCharacter(text[i - 1], text[i])) {
            splitWord |= lastChance == begin;
            return lastChance == begin ? i : lastChance;
        }
    }
    return text.size();
}

}  // namespace

bool ContinuesCharacter(char32_t previous, char32_t next) {
    return !utf8proc_grapheme_break(static_cast<utf8proc_int32_t>(previous), static_cast<utf8proc_int32_t>(next));
}

BrokenLines BreakLines(std::u32string_view paragraph, std::span<const float> widths, float maxWidth) {
    BrokenLines broken;
    if (paragraph.empty()) {
        broken.lines.push_back({});
    }
    for (size_t begin = 0; begin < paragraph.size();) {
        const size_t next = FindBreak(paragraph, widths, begin, maxWidth, broken.splitWord);
        size_t end = next;
        while (next < paragraph.size() && end > begin && paragraph[end - 1] == ' ') {
            --end;
        }
        broken.lines.push_back({begin, end, std::accumulate(widths.begin() + begin, widths.begin() + end, 0.0f)});
        begin = next;
    }
    return broken;
}

}  // namespace engine
