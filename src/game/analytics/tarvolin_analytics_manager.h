#pragma once

#include "game/analytics/module/analytics_module.h"
#include "game/analytics/tarvolin_analytics.h"
#include "game/foundation/basics/singleton.h"
#include "game/foundation/goods.h"
#include "game/server/records/content_type.h"

namespace frizo {

struct IAPProduct;
struct LeaderboardResponse;

// Reports the game's business events to the publisher's analytics module. Each event carries the player's global
// parameters and then its own fields; one from before the module has started is dropped.
class TarvolinAnalyticsManager : public SingletonMono<TarvolinAnalyticsManager> {
  public:
    // clang-format off
    NESTED_ENUM_CLASS(TarvolinAnalyticsEvents,
        LAUNCH_FIRST_TIME = 100, LAUNCH_SESSION_STARTED, LAUNCH_SESSION_COMPLETED,
        INSTALL_PARAMETERS_RECEIVED = 200,
        POPUP_POPUP_SHOWN = 300, POPUP_POPUP_PRESSED,
        TUTORIAL_STAGE_COMPLETED = 400,
        GAME_LEVEL_COMPLETED = 500, GAME_WORLD_UNLOCKED,
        BOOSTER_BOOSTER_REFILLED = 600, BOOSTER_BOOSTER_USED,
        CURRENCY_SOFT_GAINED = 700, CURRENCY_SOFT_SPENT,
        CHEST_NEW_OPENED = 800,
        SHOP_PURCHASE_ADDED = 900, SHOP_PURCHASE_REASON, SHOP_PURCHASE_FAILED,
        OFFER_OFFER_SHOWN = 1000, OFFER_OFFER_PRESSED, OFFER_OFFER_AVAILABLE,
        LEADERBOARD_SCREEN_SHOWN = 1100);
    NESTED_ENUM_CLASS(TarvolinAnalyticsGlobal,
        levels_completed, worlds_unlocked, current_level, current_lifes, current_coins, total_coins_gained,
        total_coins_spent, total_stars_gained, paying, boosters_unlocked, total_boosters_refilled, total_boosters_used,
        stage_type, coin_ui_type, limited_offer_type, feature_unlock_type, challengepath_ui_type);
    // clang-format on
    using EventData = AnalyticsData;
    // A builder's own fields, in order.
    using Fields = std::vector<std::pair<std::string, AnalyticsValue>>;

    bool isInitialized() const;
    void LogEvent(std::string_view eventName, const EventData& parameters);

    void LogEvent_LAUNCH_FIRST_TIME();
    void LogEvent_POPUP_POPUP_SHOWN(std::string_view type);
    void LogEvent_TUTORIAL_STAGE_COMPLETED(int stage_id, std::string_view tutorial_id);
    // `result` is "completed" or "failed".
    void LogEvent_GAME_LEVEL_COMPLETED(int level_id, int moves, std::string_view result, int stars, int score,
                                       const OrderedMap<eGoodsType, int>& usedItems, int level_time, int out_of_moves,
                                       int moves_remain);
    void LogEvent_GAME_WORLD_UNLOCKED(int world_id);
    void LogEvent_BOOSTER_BOOSTER_REFILLED(int value, std::string_view booster_id, std::string_view reason);
    void LogEvent_BOOSTER_BOOSTER_USED(int value, std::string_view booster_id);
    void LogEvent_CURRENCY_SOFT_GAINED(int value, std::string_view type, bool isFree, std::string_view reason);
    void LogEvent_CURRENCY_SOFT_SPENT(int value, std::string_view type, bool isFree, std::string_view reason);
    void LogEvent_CHEST_NEW_OPENED(std::string_view chest_type, ContentType reason, int value);
    void LogEvent_SHOP_PURCHASE_ADDED(const IAPProduct& product);
    void LogEvent_SHOP_PURCHASE_FAILED(const IAPProduct& product, std::string_view error_message);
    // `tab` is 1 for players, 2 for teams and 3 for friends.
    void LogEvent_LEADERBOARD_SCREEN_SHOWN(int tab, bool isWorld, const LeaderboardResponse& leaderboard);

    void Awake() override;

  private:
    void Report(TarvolinAnalyticsEvents event, const Fields& fields);
    void ClearEventData() { localEventData.clear(); }
    void AddEventData(const Fields& fields);
    // The player's totals, which the player's manager gives; it is defined with it (player/user_info_manager_log.cpp).
    void AddGlobalParameters();

    TarvolinAnalytics* tarvolinAnalytics = nullptr;
    EventData localEventData;
};

}  // namespace frizo
