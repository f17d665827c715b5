#pragma once

#include "engine/core/named_enum.h"

namespace frizo {

// clang-format off
NAMED_ENUM(eLangCode,
    eLangCode_KOREAN,
    eLangCode_CHINESE,
    eLangCode_JAPANESE,
    eLangCode_ENGLISH,
    eLangCode_GERMAN,
    eLangCode_ITALIAN,
    eLangCode_SPANISH,
    eLangCode_FRENCH,
    eLangCode_RUSSIAN,
    eLangCode_TURKISH,
    eLangCode_PORTUGAL,
    eLangCode_ARABIC,
    eLangCode_VIETNAM,
    eLangCode_INDONESIA,
    eLangCode_THAILAND,
    eLangCode_MAX);
// clang-format on

// The categories of the language table. Each is a folder of content/texts/<language>.
NAMED_ENUM_CLASS(LocalizedStringType, None, OutGame, InGame, Contents, ToastMsg, Tutorial, Push, Episode);

// Short names for the categories. The last is longer because Episode is the name of a record.
inline constexpr LocalizedStringType OutGame = LocalizedStringType::OutGame;
inline constexpr LocalizedStringType InGame = LocalizedStringType::InGame;
inline constexpr LocalizedStringType Contents = LocalizedStringType::Contents;
inline constexpr LocalizedStringType ToastMsg = LocalizedStringType::ToastMsg;
inline constexpr LocalizedStringType Tutorial = LocalizedStringType::Tutorial;
inline constexpr LocalizedStringType Push = LocalizedStringType::Push;
inline constexpr LocalizedStringType EpisodeText = LocalizedStringType::Episode;

}  // namespace frizo
