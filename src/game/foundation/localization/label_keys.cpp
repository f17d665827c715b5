// Lets a label name its text as "Category/Key", or by row index as "Category/37".

#include "engine/draw/label.h"
#include "game/foundation/localization/language_table.h"
#include "game/foundation/localization/localization.h"

namespace frizo {
namespace {

// Null for an unknown category, or when the key does not have exactly two steps.
const LanguageData* RowOf(std::string_view labelKey) {
    const std::vector<std::string> steps = Split(labelKey, '/');
    const std::optional<LocalizedStringType> category = ParseEnum<LocalizedStringType>(steps.front());
    if (!category || steps.size() != 2) {
        return nullptr;
    }
    FrizoLanguageTable& table = Table<FrizoLanguageTable>();
    // A step that parses as a number is taken as a row index, so a key written as a plain number
    // cannot be reached by name.
    const std::optional<int> index = ParseInt(steps.back());
    return index ? table.Find(*index, *category) : table.Find(steps.back(), *category);
}

std::string TextOf(std::string_view labelKey) {
    const LanguageData* const row = RowOf(labelKey);
    if (!row) {
        LogFailure("There is no text {}", labelKey);
        return {};
    }
    return row->In(FrizoLocalization::GetLangCode());
}

void UseLanguageTable(TextLookup& lookup) {
    lookup.find = TextOf;
    // Only tests for the row, so unlike TextOf it does not report a missing text.
    lookup.exists = [](std::string_view labelKey) { return RowOf(labelKey) != nullptr; };
}

// The assignment runs while statics are initialised, which hooks the language table in without a
// call from elsewhere.
[[maybe_unused]] const bool kRegistered = (TextLookup::setUp = UseLanguageTable);

}  // namespace
}  // namespace frizo
