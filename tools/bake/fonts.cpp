/*
 * Turns the list of fonts into links in the target folder and a tab-separated "fonts.txt". Each
 * source line gives a name, the path of an installed font and, optionally, characters to leave to
 * other fonts. The first bad line throws, and the list is written only after every line has
 * passed.
 */
#include <fmt/format.h>

#include <sstream>

#include "bake/steps.h"

namespace bake {
namespace {

constexpr std::string_view kWithout = "without";

// `without U+1EAD U+1ED9`: characters that the font has but draws wrongly, which then come from the fall-backs.
std::string DrawnWrongly(const Line& line, std::istringstream& words) {
    std::string word;
    if (!(words >> word)) {
        return "";
    }
    if (word != kWithout) {
        line.Fail(fmt::format("a font is followed only by \"{} U+XXXX ...\", not \"{}\"", kWithout, word));
    }
    std::string characters;
    while (words >> word) {
        // A bare "U+" is refused by its size, and the search for other characters starts behind
        // the prefix.
        if (!word.starts_with("U+") || word.size() < 3 ||
            word.find_first_not_of("0123456789ABCDEFabcdef", 2) != std::string::npos) {
            line.Fail(fmt::format("\"{}\" is not a character written as U+XXXX", word));
        }
        // The tab in front makes each character one more column of the font's row.
        characters += "\t" + word;
    }
    return characters;
}

}  // namespace

void BakeFonts(Job& job) {
    std::string list;
    for (const Line& line : ReadLines(job.source)) {
        std::string name;
        Path original;
        std::istringstream words(line.text);
        words >> name >> original;
        // A line without a path leaves it empty, which fails here too.
        if (!std::filesystem::is_regular_file(original)) {
            line.Fail(fmt::format("the font \"{}\" is not installed", original.string()));
        }
        const std::string file = name + original.extension().string();
        job.Link(file, original);
        list += fmt::format("{}\t{}{}\n", name, file, DrawnWrongly(line, words));
    }
    job.Write("fonts.txt", list);
}

}  // namespace bake
