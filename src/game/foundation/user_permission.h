#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/basics/pair.h"
#include "game/foundation/basics/singleton.h"

namespace frizo {

// The operator's feature switches, from the gateway's app options. Whatever is not switched off is allowed, also before
// any options have come.
class UserPermission : public SingletonMono<UserPermission> {
  public:
    // An option is named like its member, in lower case. Bundles, Level and Stage are lists; the rest are switches.
    // clang-format off
    NESTED_ENUM_CLASS(Permission,
        TodaysMagic, DailyMission, CrownRush, WhatisNext, StarCollect, CheckMate, ZublinaGift, ZubkinsParty, TeamRace,
        StarRace, ChampionsLeague, Lobby_Team, Lobby_Shop, Lobby_HeartBox, Lobby_LeaderBoard, EpisodeList, HeartRefill,
        FaceBookLogin, AppleLogin, GoogleLogin, OutgameItem, IngameItem, OutofMoves, StarSafe, Bundles, Level, Stage,
        Boss);
    // clang-format on

    // PermissionCheck for callers that may run where no scene holds the switches.
    static bool Allows(Permission permission);

    // Turns every switch on, and leaves the lists as they are.
    void Reset();
    // A list keeps its content until the options carry it again.
    void SetPermissions(const OrderedMap<std::string, std::string>& options);

    bool PermissionCheck(Permission permission) const;
    // Whether that stage of normal play, that stage of the champions league or that product is open.
    bool PermissionLevelCheck(int stageID) const;
    bool PermissionStageCheck(int stageID) const;
    bool EnableBundles(std::string_view key) const;

    bool HasBoolean(std::string_view permission) const;
    void SetBooleanPermission(std::string_view permission, bool flag);
    // These two take "all", or pieces for GetLevels between commas.
    void SetLevelPermission(std::string_view values);
    void SetStagePermission(std::string_view values);
    void SetBundles(std::string_view values);

    // "7" is one number and "10~5" the five from 10 on. Nothing for anything else.
    static std::optional<Range> GetLevels(std::string_view values);
    // Whether the option has that name; `platform` asks for the name with the store's prefix.
    static bool Has(Permission type, std::string_view permission, bool platform = false);

  private:
    std::map<std::string, bool> boolean;
    std::vector<Range> levels;
    std::vector<Range> Stages;
    std::vector<std::string> bundles;
};

}  // namespace frizo
