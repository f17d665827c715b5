#include "engine/text/line_breaks.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#include <utf8proc.h>

#include <memory>
#include <numeric>

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U"、。，．！？：；）」』】〉》・ー～…々ぁぃぅぇぉっゃゅょァィゥェォッャュョๆ!?,.:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〈《(เแโใไ";
// Thai has no spaces between words. Without its dictionary, these vowels at least begin and end a syllable.
constexpr std::u32string_view kStartsSyllable = U"เแโใไ";
constexpr std::u32string_view kEndsSyllable = U"ะำๆ";
// A text may also mark the places between its words with this invisible space, and is then broken only there.
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kFirstThai = 0x0E00;
constexpr char32_t kLastThai = 0x0E7F;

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

bool IsThai(char32_t character) {
    return character >= kFirstThai && character <= kLastThai;
}

using ThaiBreaker = std::unique_ptr<ThBrk, decltype(&th_brk_delete)>;

// The dictionary is read once; null when the system has none.
ThBrk* ThaiDictionary() {
    static const ThaiBreaker breaker(th_brk_new(nullptr), &th_brk_delete);
    return breaker.get();
}

// Where a paragraph's text may go on to the next line between two of its characters, besides its spaces and
// ideographs: between Thai words, which the dictionary finds, or where the text marks it with an invisible space.
class WordBreaks {
  public:
    explicit WordBreaks(std::u32string_view text)
        : marked(text.find(kZeroWidthSpace) != std::u32string_view::npos), between(text.size() + 1) {
        if (marked || std::ranges::none_of(text, IsThai) || !ThaiDictionary()) {
            return;
        }
        knowsWords = true;
        const std::wstring wide(text.begin(), text.end());
        std::vector<int> positions(text.size() + 1);
        const int count = th_brk_wc_find_breaks(ThaiDictionary(), wide.c_str(), positions.data(), positions.size());
        for (int k = 0; k < count; ++k) {
            const auto at = static_cast<size_t>(positions[k]);
            if (at > 0 && at < text.size() && IsThai(text[at - 1]) && IsThai(text[at])) {
                between[at] = true;
            }
        }
    }

    // Between the characters before and at `at`.
    bool Allow(std::u32string_view text, size_t at) const {
        const char32_t previous = text[at - 1];
        const char32_t next = text[at];
        if (next == ' ' || IsOneOf(kNeverStartsLine, next) || IsOneOf(kNeverEndsLine, previous) ||
            ContinuesCharacter(previous, next) || (IsKatakana(previous) && IsKatakana(next))) {
            return false;
        }
        const bool betweenSyllables = IsOneOf(kStartsSyllable, next) || IsOneOf(kEndsSyllable, previous);
        return previous == ' ' || previous == kZeroWidthSpace || IsIdeographic(previous) || IsIdeographic(next) ||
               between[at] || (betweenSyllables && !marked && !knowsWords);
    }

  private:
    bool marked;
    bool knowsWords = false;
    std::vector<bool> between;
};

// Where the line that starts at `begin` gives way to the next.
size_t FindBreak(std::u32string_view text, std::span<const float> widths, const WordBreaks& words, size_t begin,
                 float maxWidth, bool& splitWord) {
    size_t lastChance = begin;
    float width = widths[begin];
    for (size_t i = begin + 1; i < text.size(); ++i) {
        if (words.Allow(text, i)) {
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
    const auto before = static_cast<utf8proc_int32_t>(previous);
    const auto after = static_cast<utf8proc_int32_t>(next);
    // An emoji joined to the one before it, as in a family, is one character; the rule for a pair alone misses it.
    const bool joinedEmoji = previous == kZeroWidthJoiner &&
                             utf8proc_get_property(after)->boundclass == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
    return joinedEmoji || !utf8proc_grapheme_break(before, after);
}

BrokenLines BreakLines(std::u32string_view paragraph, std::span<const float> widths, float maxWidth) {
    BrokenLines broken;
    if (paragraph.empty()) {
        broken.lines.push_back({});
    }
    const WordBreaks words(paragraph);
    for (size_t begin = 0; begin < paragraph.size();) {
        const size_t next = FindBreak(paragraph, widths, words, begin, maxWidth, broken.splitWord);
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
