/*
 * Keeps running totals by counter and tells the publisher's analytics about gains and uses. A
 * change by goods type picks a counter, goes through the counter's own AddUserAnalytics, which
 * caps and saves, and is then reported if a TarvolinAnalyticsManager exists. LoadLocalAnalytics
 * has to run before the first change: a change made earlier starts from 0 and saves over the
 * stored total.
 */
#include "game/analytics/log_info.h"

#include <limits>

#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/foundation/save/save_local_util.h"

namespace frizo {
namespace {

int Saturated(int64_t total) {
    // Only the upper end is capped; the callers here never pass a total below the range of int.
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

int Magnitude(int count) {
    // Widened first, because -2147483648 has no positive counterpart in an int: it becomes
    // 2147483648 and is capped to 2147483647.
    return Saturated(std::abs(int64_t{count}));
}

bool IsGold(eGoodsType type) {
    return type == eGoodsType_GOLD || type == eGoodsType_GOLD_FREE || type == eGoodsType_GOLD_PAID;
}

}  // namespace

int FrizoLogInfo::GetUserAnalytics(eAnalyticsType counter) const {
    return dUserLogs.contains(counter) ? dUserLogs.at(counter) : 0;
}

void FrizoLogInfo::AddUserAnalytics(eAnalyticsType counter, int count) {
    // The sum is made in 64 bits, so 2147483600 plus 100 stops at 2147483647 instead of
    // overflowing.
    dUserLogs[counter] = Saturated(int64_t{GetUserAnalytics(counter)} + Magnitude(count));
    SaveLocalAnalytics();
}

void FrizoLogInfo::AddUserAnalytics(eGoodsType type, int count, std::string_view reason) {
    const auto publisher = SceneInstance<TarvolinAnalyticsManager>();
    if (IsBooster(type) || IsGameItem(type)) {
        AddUserAnalytics(BOOSTER_GAIN, count);
        if (publisher) {
            publisher->LogEvent_BOOSTER_BOOSTER_REFILLED(Magnitude(count), EnumName(type), reason);
        }
    } else if (IsGold(type)) {
        AddUserAnalytics(COIN_GAIN, count);
        // The third argument is true for all gold but the paid kind.
        if (publisher) {
            publisher->LogEvent_CURRENCY_SOFT_GAINED(Magnitude(count), EnumName(type), type != eGoodsType_GOLD_PAID,
                                                     reason);
        }
    } else if (type == eGoodsType_STAR) {
        AddUserAnalytics(STAR_GAIN, count);
    }
}

void FrizoLogInfo::ConsumeUserAnalytics(eGoodsType type, int count, std::string_view reason) {
    const auto publisher = SceneInstance<TarvolinAnalyticsManager>();
    if (IsBooster(type) || IsGameItem(type)) {
        AddUserAnalytics(BOOSTER_USED, count);
        if (publisher) {
            publisher->LogEvent_BOOSTER_BOOSTER_USED(Magnitude(count), EnumName(type));
        }
    } else if (IsGold(type)) {
        AddUserAnalytics(COIN_SPEND, count);
        if (publisher) {
            publisher->LogEvent_CURRENCY_SOFT_SPENT(Magnitude(count), EnumName(type), type != eGoodsType_GOLD_PAID,
                                                    reason);
        }
    }
}

void FrizoLogInfo::SaveLocalAnalytics() const {
    for (const auto& [counter, total] : dUserLogs) {
        // Writes every total, not just the changed one. Each counter needs a key in
        // dUserAnalyticsKey, since at() throws without one.
        FrizoSaveLocalUtil::SaveValue(FrizoSaveLocalUtil::dUserAnalyticsKey.at(counter), total);
    }
}

void FrizoLogInfo::LoadLocalAnalytics() {
    for (const auto& [counter, key] : FrizoSaveLocalUtil::dUserAnalyticsKey) {
        dUserLogs[counter] = FrizoSaveLocalUtil::GetValue(key, 0);
    }
}

}  // namespace frizo
