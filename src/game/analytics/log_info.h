#pragma once

#include <map>
#include <string_view>

#include "game/foundation/goods.h"

namespace frizo {

enum eAnalyticsType : int;

// The lifetime totals of the player's economy. It also reports each change of gold, boosters and items to the
// publisher.
struct FrizoLogInfo {
    std::map<eAnalyticsType, int> dUserLogs;

    int GetUserAnalytics(eAnalyticsType counter) const;
    // These count the magnitude of `count`, stop at the largest int and save.
    void AddUserAnalytics(eAnalyticsType counter, int count);
    void AddUserAnalytics(eGoodsType type, int count, std::string_view reason);
    void ConsumeUserAnalytics(eGoodsType type, int count, std::string_view reason);

    void SaveLocalAnalytics() const;
    void LoadLocalAnalytics();
};

}  // namespace frizo
