/*
 * Finds a text by its category and its index or key, then picks the column of the wanted language.
 * The rows of a category are read from its JSON file on the first request and kept in a map, so
 * later lookups search memory. A missing text is logged and reads as empty, while a missing font
 * gives an empty name without a log entry.
 */
#include "game/foundation/localization/language_table.h"

#include <array>

namespace frizo {
namespace {

// In the order of eLangCode.
constexpr std::array<std::string LanguageData::*, eLangCode_MAX> kColumns = {
    &LanguageData::KR,  &LanguageData::CH,     &LanguageData::JP, &LanguageData::EN, &LanguageData::DE,
    &LanguageData::IT,  &LanguageData::ES,     &LanguageData::FR, &LanguageData::RU, &LanguageData::TR,
    &LanguageData::POR, &LanguageData::AraBic, &LanguageData::VN, &LanguageData::ID, &LanguageData::TH};

// A template, so that the failure message can show either the index or the key that was asked for.
template <class Name>
std::string TextOf(const LanguageData* row, Name name, LocalizedStringType stringType, eLangCode language) {
    if (!row) {
        LogFailure("There is no text {}/{}", EnumName(stringType), name);
        return {};
    }
    return row->In(language);
}

}  // namespace

const std::string& LanguageData::In(eLangCode language) const {
    // The range check keeps negative numbers and eLangCode_MAX from reading outside kColumns.
    // eLangCode_ENGLISH is 3, and the entry at 3 is EN.
    return language >= 0 && language < eLangCode_MAX ? this->*kColumns[language] : EN;
}

std::vector<LanguageData>& FrizoLanguageTable::Rows(LocalizedStringType stringType) {
    // The empty list is added before loading, so a category is not loaded again even if its file
    // gave no rows. None has no file.
    const auto [category, isNew] = categories.try_emplace(stringType);
    if (isNew && stringType != LocalizedStringType::None) {
        LoadContentJson(fmt::format("texts/{}.json", EnumName(stringType)), category->second);
    }
    // Find returns pointers into this list, so adding or removing rows can invalidate them.
    return category->second;
}

const LanguageData* FrizoLanguageTable::Find(int index, LocalizedStringType stringType) {
    return FindRow(Rows(stringType), &LanguageData::Index, index);
}

const LanguageData* FrizoLanguageTable::Find(std::string_view key, LocalizedStringType stringType) {
    return FindRow(Rows(stringType), &LanguageData::Key, key);
}

std::string FrizoLanguageTable::GetLocalizedString(int index, LocalizedStringType stringType, eLangCode language) {
    return TextOf(Find(index, stringType), index, stringType, language);
}

std::string FrizoLanguageTable::GetLocalizedString(std::string_view key, LocalizedStringType stringType,
                                                   eLangCode language) {
    return TextOf(Find(key, stringType), key, stringType, language);
}

std::string FrizoLanguageTable::GetBitMapFont(eLangCode language) const {
    const FontData* const fonts = FindRow(fontList, &FontData::Key, language);
    return fonts ? fonts->Font : std::string();
}

std::string FrizoLanguageTable::GetDynamicFont(eLangCode language) const {
    const FontData* const fonts = FindRow(fontList, &FontData::Key, language);
    return fonts ? fonts->dynamicFont : std::string();
}

}  // namespace frizo
