/*
 * Bakes the texts of all languages into one JSON file for each category, and lists what is
 * untranslated in missing.txt. BakeTexts first checks that the files lie in known folders. For
 * each category it then builds a Category, which reads the entries of every language, compares
 * them with the English ones and writes the rows. English leads: its keys decide which rows exist,
 * its indices number them, and its text stands in where a translation is lacking.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>

#include "bake/steps.h"

namespace bake {
namespace {

constexpr std::string_view kEnglish = "EN";
// Each name is both a folder of the source and a column of the JSON rows, so changing one changes
// what the game is given.
constexpr std::string_view kLanguages[] = {kEnglish, "KR", "CH",  "JP",     "DE", "IT", "ES", "FR",
                                           "RU",     "TR", "POR", "AraBic", "VN", "ID", "TH"};
constexpr std::string_view kCategories[] = {"OutGame", "InGame", "Contents", "ToastMsg", "Tutorial", "Push", "Episode"};
constexpr int kFirstFreeIndex = 1000;
// Each language folder may hold a list of agreed words for its translators, made only of comments.
constexpr std::string_view kGlossary = "glossary.txt";
// The parts of a text that the game fills in or reads as colours, and that a translation must keep: "{0}", "{1:00}",
// "[ff0000]", "[-]".
const std::regex kFixedParts(R"(\{[0-9]+(:[^}]*)?\}|\[[0-9a-fA-F]{6}([0-9a-fA-F]{2})?\]|\[-\])");

// The index is optional, and only that of the English entry is used.
struct Entry {
    std::optional<int> index;
    std::string text;
    Line line;
};

using EntriesByKey = std::map<std::string, Entry>;

// In sorted order, since a translation may need them in another order.
std::multiset<std::string> FixedPartsOf(const std::string& text) {
    // Repeats are kept, so a translation with "{0}" once fails where the English has it twice.
    std::multiset<std::string> parts;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kFixedParts); match != std::sregex_iterator();
         ++match) {
        parts.insert(match->str());
    }
    return parts;
}

std::string Listed(const std::multiset<std::string>& parts) {
    return parts.empty() ? "none" : fmt::format("{}", fmt::join(parts, " "));
}

std::string Unescape(std::string text) {
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

void AddEntry(const Line& line, EntriesByKey& entries) {
    const std::string_view text = line.text;
    // Only the first equals sign divides the line, so the text may hold more of them.
    const size_t equals = text.find('=');
    std::string_view key = Trim(text.substr(0, equals));
    if (equals == text.npos || key.empty()) {
        line.Fail("expected \"Key = text\"");
    }
    Entry entry{.text = Unescape(std::string(Trim(text.substr(equals + 1)))), .line = line};
    int index = 0;
    const auto [stop, error] = std::from_chars(key.begin(), key.end(), index);
    // A number is an index only if a space and a key follow. "12 Title" gives index 12 and key
    // "Title", while "12" and "12th" are keys as they stand. A number too large for an int also
    // stays part of the key.
    if (error == std::errc() && stop != key.end() && std::isspace(*stop)) {
        entry.index = index;
        key = Trim({stop, key.end()});
    }
    if (const auto [first, added] = entries.emplace(key, entry); !added) {
        line.Fail(fmt::format("the key \"{}\" is already used at {}", key, first->second.line.where));
    }
}

// The texts of one category, in every language.
class Category {
  public:
    Category(Job& job, std::string_view name) : job(job), name(name) {
        for (const std::string_view language : kLanguages) {
            // Creates the map even for a language without entries, which the later lookups with
            // at() depend on.
            EntriesByKey& entries = languages[language];
            for (const Path& file : FilesBelow(job.source / language / name)) {
                for (const Line& line : ReadLines(file)) {
                    job.Try([&] { AddEntry(line, entries); });
                }
            }
        }
    }

    // Every translation has an English original with the same places and colours.
    void CheckTranslations() const {
        const EntriesByKey& english = languages.at(kEnglish);
        for (const auto& [language, entries] : languages) {
            // English is compared with itself too, which passes without a special case.
            for (const auto& [key, entry] : entries) {
                job.Try([&] { CheckTranslation(english, key, entry); });
            }
        }
    }

    // One line for each text that a language has no translation of.
    std::string Missing() const {
        std::string list;
        for (const std::string_view language : kLanguages) {
            for (const auto& [key, entry] : languages.at(kEnglish)) {
                if (!languages.at(language).contains(key)) {
                    list += fmt::format("{}\t{}/{}\t{}\n", language, name, key, entry.line.where);
                }
            }
        }
        return list;
    }

    std::string ToJson() const {
        auto rows = nlohmann::ordered_json::array();
        for (const auto& [index, key] : KeysByIndex()) {
            nlohmann::ordered_json row = {{"Index", index}, {"Key", key}};
            for (const std::string_view language : kLanguages) {
                // Picks the language whose text fills the column: its own if it has the key, else
                // English.
                row[language] = languages.at(languages.at(language).contains(key) ? language : kEnglish).at(key).text;
            }
            row["Category"] = name;
            rows.push_back(std::move(row));
        }
        return rows.dump();
    }

  private:
    static void CheckTranslation(const EntriesByKey& english, const std::string& key, const Entry& entry) {
        const auto original = english.find(key);
        if (original == english.end()) {
            entry.line.Fail(fmt::format("there is no English text \"{}\"", key));
        }
        const std::multiset<std::string> wanted = FixedPartsOf(original->second.text);
        const std::multiset<std::string> found = FixedPartsOf(entry.text);
        if (found != wanted) {
            entry.line.Fail(fmt::format("\"{}\" has the places and colours {} where the English has {}", key,
                                        Listed(found), Listed(wanted)));
        }
    }

    std::map<int, std::string> KeysByIndex() const {
        const EntriesByKey& english = languages.at(kEnglish);
        std::map<int, std::string> keys;
        for (const auto& [key, entry] : english) {
            job.Try([&] {
                // Of two keys with one index the first in key order keeps it. The other is
                // reported and gets no row, since the loop below passes over entries with an
                // index.
                if (entry.index && !keys.emplace(*entry.index, key).second) {
                    entry.line.Fail(fmt::format("the index {} is already used at {}", *entry.index,
                                                english.at(keys[*entry.index]).line.where));
                }
            });
        }
        // The fixed indices are all placed by now, and free numbers go around them. If 1001 is
        // taken, two texts without an index get 1000 and 1002. They are handed out in key order,
        // so a new key can shift the numbers of those after it.
        int free = kFirstFreeIndex;
        for (const auto& [key, entry] : english) {
            while (!entry.index && !keys.emplace(free, key).second) {
                ++free;
            }
        }
        return keys;
    }

    Job& job;
    std::string_view name;
    std::map<std::string_view, EntriesByKey> languages;
};

void CheckGlossary(const Path& file) {
    // Relies on ReadLines leaving out comments: whatever line it returns is a mistake.
    for (const Line& line : ReadLines(file)) {
        line.Fail("a glossary holds only comments");
    }
}

void CheckFolder(const Path& file, const Path& root) {
    const Path relative = file.lexically_relative(root);
    const std::vector<std::string> parts(relative.begin(), relative.end());
    if (parts.size() == 2 && std::ranges::count(kLanguages, parts[0]) && parts[1] == kGlossary) {
        CheckGlossary(file);
        return;
    }
    // Three parts are the least, as in language, category and file; deeper folders are accepted.
    if (parts.size() < 3 || !std::ranges::count(kLanguages, parts[0]) || !std::ranges::count(kCategories, parts[1])) {
        throw std::runtime_error(file.string() + ":1: texts belong in <language>/<category>/");
    }
}

}  // namespace

void BakeTexts(Job& job) {
    for (const Path& file : FilesBelow(job.source)) {
        // Category looks only into the folders it knows, so without this check a misplaced file
        // would be passed over in silence.
        job.Try([&] { CheckFolder(file, job.source); });
    }
    std::string missing;
    for (const std::string_view name : kCategories) {
        const Category category(job, name);
        category.CheckTranslations();
        missing += category.Missing();
        job.Write(fmt::format("{}.json", name), category.ToJson());
    }
    // Written even if nothing is missing, and then empty.
    job.Write("missing.txt", missing);
}

}  // namespace bake
