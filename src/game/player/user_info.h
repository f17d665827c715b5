#pragma once

#include "game/analytics/log_info.h"
#include "game/foundation/daily_bonus.h"
#include "game/foundation/save/setting_info.h"
#include "game/foundation/ui_types.h"
#include "game/player/records/ads_info.h"
#include "game/player/records/champions_league_info.h"
#include "game/player/records/crown_rush_info.h"
#include "game/player/records/daily_mission_info.h"
#include "game/player/records/expire_info.h"
#include "game/player/records/offline_data.h"
#include "game/player/records/special_shop_info.h"
#include "game/player/records/stage_progress.h"
#include "game/player/records/star_safe_info.h"
#include "game/player/records/what_is_next_info.h"
#include "game/player/wallet/goods.h"
#include "game/server/records/progress_records.h"

namespace frizo {

// One lobby tutorial that the player has seen.
struct FrizoUserOutTutorialInfo {
    eOutGameTutorialType eType = eOutGameTutorialType_NONE;
    JSON_FIELDS(eType)

    // One of the lessons that the game has.
    bool IsInRange() const { return eType > eOutGameTutorialType_NONE && eType < eOutGameTutorialType_Max; }
};

// Everything that the game knows about the player.
struct FrizoUserInfo {
    FrizoUserStageInfo StageInfo;
    FrizoUserSettingInfo SettingInfo;
    FrizoUserExpireInfo userExpireInfo;
    FrizoGoods GoodsInfo;
    std::vector<FrizoStageClearInfo> lUserStageClearInfo;
    std::vector<FrizoUserOutTutorialInfo> lUserOutTutorialInfo;  // In the order shown.
    FrizoLogInfo AnalyticsInfo;
    FrizoSpecialShopInfo specialShopInfo;
    FrizoStarSafeInfo starsafeInfo;
    FrizoAdsInfo adsInfo;
    FrizoWhatIsNextInfo whatIsNextInfo;
    FrizoDailyMissionInfo dailyMissionInfo;
    FrizoDailyBonusInfo dailyBonusInfo;
    FrizoUserGameInfo CrownRushInfo;
    FrizoChampionsLeagueInfo ChampionsLeagueInfo;
    UserTreasurehunt userTreasureHunt;
    std::vector<UserFetchCheckMates> userCheckMates;
    int64_t fetchedCheckMateSeq = 0;  // The run for which the server has told what has been claimed.
    UserOfflineData userOfflineData;
    FrizoUserBossStageInfo BossStageInfo;
    ChangeConstValue constValue;
    int nExtraCoinAdd = 50;  // The gold that the pass adds to a daily mission's reward.
    bool isIntroShown = false;
    bool LevelUp = false;           // A stage was won, and the lobby has yet to celebrate it.
    int64_t starChestRewardDt = 0;  // Unix milliseconds of the last claim.
    std::string nickname;
    bool isInitialized = false;  // The record has been loaded, and merged with the server's copy where there is one.

    bool HasHeartToSpend() const { return userExpireInfo.isInfiniteHeart || GoodsInfo.Count(eGoodsType_HEART_NOW) > 0; }

    bool IsIntroShown() const;
    void ShowIntro();

    bool IsShowTutorial(eOutGameTutorialType type) const;
    // These two save and upload the record.
    void ShowTutorial(eOutGameTutorialType type);
    void ClearEvilSpiderTutorial();

    void SaveLocalOutTutorialInfo() const;
    void LoadLocalOutTutorialInfo();
    void ClearLocalOutTutorialInfo();
    void SaveLocalStageClearInfo() const;
    void LoadLocalStageClearInfo();

    void SetNickname(std::string name, bool isNicknameChanged = false);
    void SaveNickname() const;
    void LoadNickname();
};

// The record of FrizoUserInfoManager::Instance(). Throws when there is no manager.
FrizoUserInfo& Player();

}  // namespace frizo
