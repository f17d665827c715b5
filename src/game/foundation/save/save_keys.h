/*
 * Holds the fixed texts that identify saved values, apart from the goods and analytics keys, which
 * sit in tables in FrizoSaveLocalUtil. That class inherits this struct, so the names can be used
 * through it directly. CrypPlayerPrefs hashes the whole text into the stored name, so a change of
 * even one letter's case points to a different entry and the old value is no longer found. The
 * prefixes before the colon keep names apart for readers; they cannot be used to search for or
 * delete a group.
 */
#pragma once

namespace frizo {

// The names under which the game saves its values, reached through FrizoSaveLocalUtil. Existing saves rely on every
// one of them, misspellings included.
struct SaveKeys {
    // Saving the int 0 under this key deletes the entry instead of storing it.
    static constexpr const char* strUID = "UID";
    // Not a settings key but the name of a document file, which IsVailedLocalSaveFile reads
    // through FrizoIOUtil.
    static constexpr const char* LocalFile = "app_info";
    // Holds the language as the number of its enumerator, so renumbering the enum would change
    // what existing saves mean.
    static constexpr const char* strUserSettingKeyLang = "setting:lang";
    static constexpr const char* strUserSettingKeyMusic = "setting:music";
    static constexpr const char* strUserSettingKeySound = "setting:sound";
    // Holds bChat of FrizoUserSettingInfo, despite the name.
    static constexpr const char* strUserSettingKeyPush = "setting:push";
    // The table dUserGoodsKey uses the same "usergoods:" prefix, so a new name here must not
    // repeat one from there.
    static constexpr const char* strHeartKeepKey = "usergoods:heartkeep";
    static constexpr const char* strHeartCollectedKey = "usergoods:heartcollected";
    static constexpr const char* strStarChestRewardTime = "starChest:rewardedTime";
    static constexpr const char* strSyncVer = "datasync:syncver";
    static constexpr const char* strUserLastPlayStageIndex = "stageinfo:lastplaystage";
    static constexpr const char* strUserLastClearStageTimeStamp = "stageinfo:lastclearstagetimestamp";
    static constexpr const char* strUserWhatIsNextOpenLevel = "whatisnext:openlevel";
    static constexpr const char* strUserWhatIsNextRewardedLv = "whatisnext:rewardedLevel";
    static constexpr const char* strUserWhatIsNextRewardedTime = "whatisnext:rewardedTime";
    static constexpr const char* strUserDailyMissionCurrentFigure = "dailymission:currentfigure";
    static constexpr const char* strUserDailyMissionIsRewarded = "dailymission:isrewarded";
    static constexpr const char* strUserDailyMissionCachedTime = "dailymission:cachedtime";
    static constexpr const char* strUserDailyMissionEventDay = "dailymission:eventday";
    static constexpr const char* strUserDailyMissionDirty = "dailymission:dirty";
    static constexpr const char* strUserDailyMissionStageID = "dailymission:stageid";
    static constexpr const char* strUserDailyMissionStageTryCount = "dailymission:stagetrycount";
    static constexpr const char* strUserDailyBonusIsRewarded = "dailybonus:isrewarded";
    static constexpr const char* strUserDailyBonusCachedTime = "dailybonus:cachedtime";
    // The constant's name and its text differ here, and only the text counts for the save. The
    // constant can be renamed freely, the text cannot.
    static constexpr const char* strLastPlayedDate = "heartChage:LastDate";
    static constexpr const char* strRemainTime = "heartChage:RemainTime";
    static constexpr const char* strIsInfiniteHeart = "InfiniteHeart:isInfiniteHeart";
    static constexpr const char* strInfiniteHeartTime = "InfiniteHeart:infiniteHeartTime";
    static constexpr const char* strIsExtraCoin = "extraCoin:isExtraCoin";
    static constexpr const char* strExtraCoinTime = "extraCoin:extraCoinTime";
    static constexpr const char* strIsIntroShown = "intro:isIntroShown";
    static constexpr const char* strUserNickName = "user:nickname";
    // A pattern rather than a finished key: {0} has to be filled in first, which gives each
    // episode its own entry. With 3 it becomes "user:unlockedepisode_3".
    static constexpr const char* strUnlockedEpisode = "user:unlockedepisode_{0}";
    static constexpr const char* strCrownRushForcedQuit = "crownrush:forcedquit";
    static constexpr const char* strCrownRushLevel = "crownrush:level";
    static constexpr const char* strCrownRushIsDirty = "crownrush:isdirty";
    static constexpr const char* strOfflineEventInfo = "offline:eventinfo";
    static constexpr const char* strOfflineEventPushInfo = "offline:eventpushinfo";
    static constexpr const char* strOfflineWhatIsNext = "offline:whatisnext";
    static constexpr const char* strAlreadyName = "option:alreadyname";
    static constexpr const char* strSpecialShopLevel = "specialShop:level";
    static constexpr const char* strHourShopPremium = "specialShop:hourShopPremium";
    static constexpr const char* strHourShopAdvanced = "specialShop:hourShopAdvanced";
    static constexpr const char* strDayShopPremium = "specialShop:dayShopPremium";
    static constexpr const char* strDayShopAdvanced = "specialShop:dayShopAdvanced";
    static constexpr const char* strWeekendShopPremium = "specialShop:weekendShopPremium";
    static constexpr const char* strWeekendShopAdvanced = "specialShop:weekendShopAdvanced";
    static constexpr const char* strStarSafeState = "starSafe:state";
    static constexpr const char* strStarSafeCoin = "starSafe:coin";
    static constexpr const char* strStarSafeChargedTime = "starSafe:chargedTime";
    static constexpr const char* strStarSafeNoticed = "starSafe:noticed";
    // Differs from the text of strUserLastPlayStageIndex only by the "boss" in front, which keeps
    // the two indexes from overwriting each other.
    static constexpr const char* strUserLastPlayBossStageIndex = "bossstageinfo:lastplaystage";
    static constexpr const char* strUserLastStartBossStageIndex = "bossstageinfo:laststartstage";
};

}  // namespace frizo
