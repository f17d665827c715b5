/*
 * Turns calls from the game into named analytics events. A LogEvent_ method lists its fields and
 * passes them to Report, which refills the shared localEventData and hands it to the tracker
 * through LogEvent. Awake has to come first, since it fetches the tracker and starts the module.
 * The buffer is reused, so it holds the last event's data until the next Report clears it.
 */
#include "game/analytics/tarvolin_analytics_manager.h"

#include "game/foundation/tables/purchase_table.h"
#include "game/server/records/team_records.h"

namespace frizo {
namespace {

using enum TarvolinAnalyticsManager::TarvolinAnalyticsEvents;

constexpr int kTeamsTab = 2;

// Each type that IsBooster accepts needs a row here: AddUsedItems looks it up with at(), which
// throws std::out_of_range when the row is missing.
const std::map<eGoodsType, std::string> kBoosterFields = {
    {eGoodsType_BOOSTER_FIREWORK, "rockets_used"},
    {eGoodsType_BOOSTER_BOMB, "bombs_used"},
    {eGoodsType_BOOSTER_MIRRORBALL, "candies_used"},
};

// Each booster has a field of its own; the in-game items share one.
void AddUsedItems(TarvolinAnalyticsManager::Fields& fields, const OrderedMap<eGoodsType, int>& usedItems) {
    // One bomb and two kinds of in-game item used 2 and 3 times give bombs_used 1 and
    // boosters_used 5. A type that is neither booster nor game item is passed over.
    int gameItems = 0;
    for (const auto& [type, count] : usedItems) {
        if (IsBooster(type)) {
            fields.emplace_back(kBoosterFields.at(type), count);
        } else if (IsGameItem(type)) {
            gameItems += count;
        }
    }
    // A total of 0 adds no field, whereas a booster listed with a count of 0 is still reported.
    if (gameItems > 0) {
        fields.emplace_back("boosters_used", gameItems);
    }
}

// Gained and spent currency share these fields, and the value goes out with the sign it came with,
// so the event's name is what tells the two apart. The views are copied into strings that the
// fields own.
TarvolinAnalyticsManager::Fields CurrencyFields(int value, std::string_view type, bool isFree,
                                                std::string_view reason) {
    return {{"value", value}, {"type", std::string(type)}, {"isFree", isFree}, {"reason", std::string(reason)}};
}

// The common base of both purchase events; a failed purchase appends its error message.
TarvolinAnalyticsManager::Fields PurchaseFields(const IAPProduct& product) {
    return {{"pack_id", product.globalID},
            {"price", product.price},
            {"type", "shop"},
            {"offer_id", ""},
            {"redirected", ""}};
}

}  // namespace

REGISTER_COMPONENT(TarvolinAnalyticsManager);

void TarvolinAnalyticsManager::Awake() {
    // LogEvent tests the module and not this pointer, so the tracker is fetched before the module
    // can call itself initialized.
    tarvolinAnalytics = &TrackerAssets::Get<TarvolinAnalytics>();
    AnalyticsModule::Initialize();
}

bool TarvolinAnalyticsManager::isInitialized() const {
    return AnalyticsModule::isInitialized();
}

// Sends the caller's map as it is, without the global parameters that Report adds.
void TarvolinAnalyticsManager::LogEvent(std::string_view eventName, const EventData& parameters) {
    if (isInitialized()) {
        tarvolinAnalytics->LogEvent(eventName, parameters);
    }
}

// The order counts. Clearing first drops fields that only the previous event had, and adding the
// event's own fields after the global ones lets them win where a name is the same. The event goes
// out under the spelling of its enum member, so renaming a member renames the event.
void TarvolinAnalyticsManager::Report(TarvolinAnalyticsEvents event, const Fields& fields) {
    ClearEventData();
    AddGlobalParameters();
    AddEventData(fields);
    LogEvent(EnumName(event), localEventData);
}

// A field of the same name as one before it takes its place.
void TarvolinAnalyticsManager::AddEventData(const Fields& fields) {
    for (const auto& [name, value] : fields) {
        localEventData[name] = value;
    }
}

void TarvolinAnalyticsManager::LogEvent_LAUNCH_FIRST_TIME() {
    // With no fields of its own, the event carries just the global parameters.
    Report(LAUNCH_FIRST_TIME, {});
}

void TarvolinAnalyticsManager::LogEvent_POPUP_POPUP_SHOWN(std::string_view type) {
    Report(POPUP_POPUP_SHOWN, {{"type", std::string(type)}});
}

// The stage id goes out as text, "7" and not 7, unlike the level and world ids of the events
// below.
void TarvolinAnalyticsManager::LogEvent_TUTORIAL_STAGE_COMPLETED(int stage_id, std::string_view tutorial_id) {
    Report(TUTORIAL_STAGE_COMPLETED,
           {{"tutorial_id", std::string(tutorial_id)}, {"stage_id", std::to_string(stage_id)}});
}

void TarvolinAnalyticsManager::LogEvent_GAME_LEVEL_COMPLETED(int level_id, int moves, std::string_view result,
                                                             int stars, int score,
                                                             const OrderedMap<eGoodsType, int>& usedItems,
                                                             int level_time, int out_of_moves, int moves_remain) {
    TarvolinAnalyticsManager::Fields fields = {
        {"level_id", level_id}, {"moves", moves}, {"result", std::string(result)}, {"stars", stars}, {"score", score},
    };
    // The number of fields varies with what was used; a level played without items gets none
    // between score and level_time.
    AddUsedItems(fields, usedItems);
    fields.emplace_back("level_time", level_time);
    fields.emplace_back("out_of_moves", out_of_moves);
    fields.emplace_back("moves_remain", moves_remain);
    Report(GAME_LEVEL_COMPLETED, fields);
}

void TarvolinAnalyticsManager::LogEvent_GAME_WORLD_UNLOCKED(int world_id) {
    Report(GAME_WORLD_UNLOCKED, {{"world_id", world_id}});
}

void TarvolinAnalyticsManager::LogEvent_BOOSTER_BOOSTER_REFILLED(int value, std::string_view booster_id,
                                                                 std::string_view reason) {
    Report(BOOSTER_BOOSTER_REFILLED,
           {{"value", value}, {"booster_id", std::string(booster_id)}, {"reason", std::string(reason)}});
}

void TarvolinAnalyticsManager::LogEvent_BOOSTER_BOOSTER_USED(int value, std::string_view booster_id) {
    Report(BOOSTER_BOOSTER_USED, {{"value", value}, {"booster_id", std::string(booster_id)}});
}

void TarvolinAnalyticsManager::LogEvent_CURRENCY_SOFT_GAINED(int value, std::string_view type, bool isFree,
                                                             std::string_view reason) {
    Report(CURRENCY_SOFT_GAINED, CurrencyFields(value, type, isFree, reason));
}

void TarvolinAnalyticsManager::LogEvent_CURRENCY_SOFT_SPENT(int value, std::string_view type, bool isFree,
                                                            std::string_view reason) {
    Report(CURRENCY_SOFT_SPENT, CurrencyFields(value, type, isFree, reason));
}

void TarvolinAnalyticsManager::LogEvent_CHEST_NEW_OPENED(std::string_view chest_type, ContentType reason, int value) {
    // The reason is the spelling of the ContentType member, so renaming one changes the reported
    // value.
    Report(CHEST_NEW_OPENED, {{"chest_type", std::string(chest_type)}, {"reason", EnumName(reason)}, {"value", value}});
}

void TarvolinAnalyticsManager::LogEvent_SHOP_PURCHASE_ADDED(const IAPProduct& product) {
    Report(SHOP_PURCHASE_ADDED, PurchaseFields(product));
}

void TarvolinAnalyticsManager::LogEvent_SHOP_PURCHASE_FAILED(const IAPProduct& product,
                                                             std::string_view error_message) {
    TarvolinAnalyticsManager::Fields fields = PurchaseFields(product);
    fields.emplace_back("error_message", std::string(error_message));
    Report(SHOP_PURCHASE_FAILED, fields);
}

void TarvolinAnalyticsManager::LogEvent_LEADERBOARD_SCREEN_SHOWN(int tab, bool isWorld,
                                                                 const LeaderboardResponse& leaderboard) {
    // The country matters only when isWorld is false: tab 2 then sends the response's teamCountry,
    // and tabs 1 and 3 its country. When isWorld is true, each tab sends "world".
    const std::string& country = tab == kTeamsTab ? leaderboard.teamCountry : leaderboard.country;
    Report(LEADERBOARD_SCREEN_SHOWN, {{"type", isWorld ? "world" : country}});
}

}  // namespace frizo
