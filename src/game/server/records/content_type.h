#pragma once

#include "engine/core/named_enum.h"

namespace frizo {

// The feature that a chest or grant comes from. The names go into analytics events and onto gift hearts.
// clang-format off
NAMED_ENUM_CLASS(ContentType,
    TodayMagic, CrownRush, ChampionsLeague, DailyMission, StarRace, TeamRace, ZublinaGift, WhatIsNext, StarCollect,
    ZubkinsParty, EvilSpider);
// clang-format on

}  // namespace frizo
