/*
 * Reads the plain-text recipes of sounds. A line is first split into words, options and notes by
 * Statement, and ParseRecipes then decides by its shape whether it opens a recipe, adds a layer or
 * continues the last layer. Options stay text until Number is asked for them, so a value that is
 * no number fails only then, at its line.
 */
#include "bake/sound/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace bake {

Statement::Statement(const Line& line) : line(line) {
    // Without a colon the whole line is words and options, and the notes stay empty.
    const size_t colon = line.text.find(':');
    notes = colon == line.text.npos ? "" : line.text.substr(colon + 1);
    for (const std::string& word : Split(line.text.substr(0, colon), ' ')) {
        if (const size_t equals = word.find('='); equals != word.npos) {
            // An option given twice keeps its last value.
            options[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            words.push_back(word);
        }
    }
}

double Statement::Number(std::string_view option, double fallback) const {
    const auto found = options.find(option);
    return found == options.end() ? fallback : ParseNumber(found->second, line);
}

void Statement::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, value] : options) {
        if (!std::ranges::count(names, name)) {
            line.Fail(fmt::format("unknown option \"{}\"", name));
        }
    }
}

// Leaves out the name, so renaming a sound does not change the text. The options come sorted from
// the map, so their order in the source does not matter either.
std::string Recipe::Text() const {
    std::string text = heading.words[0];
    for (const auto& [name, value] : heading.options) {
        text += fmt::format(" {}={}", name, value);
    }
    for (const Statement& layer : layers) {
        // The layer's own line lacks the bars that later lines added to it; the notes have them
        // all.
        text += fmt::format("\n{} {}", layer.line.text, layer.notes);
    }
    return text;
}

std::vector<Recipe> ParseRecipes(const std::vector<Line>& lines) {
    std::vector<Recipe> recipes;
    for (const Line& line : lines) {
        const Statement statement(line);
        const std::vector<std::string>& words = statement.words;
        // The two words are a rule that Name, IsMusic and Text rely on when they index them.
        if (words.size() == 2 && (words[0] == "sound" || words[0] == "music")) {
            recipes.push_back({statement});
        } else if (!recipes.empty() && !recipes.back().layers.empty() && line.text.starts_with('|')) {
            // "bass: 1 | 5" followed by "| 3 | 5" becomes " 1 | 5| 3 | 5", four bars.
            recipes.back().layers.back().notes += line.text;
        } else if (!recipes.empty() && words.size() == 1 && !statement.notes.empty()) {
            recipes.back().layers.push_back(statement);
        } else {
            line.Fail("expected \"sound NAME\", \"music NAME\" or, below one, \"VOICE: NOTES\"");
        }
    }
    return recipes;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!Trim(piece).empty()) {
            pieces.emplace_back(Trim(piece));
        }
        // Drops the piece with its separator. The last piece has none, so the size is the limit.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

double ParseNumber(std::string_view text, const Line& line) {
    double number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // The number has to end where the text does, so "12x" fails as a whole.
    if (error != std::errc() || stop != text.end()) {
        line.Fail(fmt::format("cannot read \"{}\"", text));
    }
    return number;
}

}  // namespace bake
