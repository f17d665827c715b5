/*
 * Fills the player's record from the device, writes it back under a version number and resets it
 * for a change of account. LoadLocalData has to come before a save, since the record is blank
 * until then. SaveLocalData ends with SaveVersion, which moves the offline progress along with the
 * version. ResetUserData drops pending work first, then the stored keys, and loads again. Update
 * runs the heart and boost clocks once isInitialized is up.
 */
#include "game/player/user_info_manager.h"

#include "engine/draw/screen.h"
#include "game/analytics/support/help_shift_manager.h"
#include "game/foundation/basics/singleton.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/sound/sound_manager.h"

namespace frizo {

using Store = FrizoSaveLocalUtil;

REGISTER_COMPONENT(FrizoUserInfoManager);

Handle<FrizoUserInfoManager> FrizoUserInfoManager::Instance() {
    return SceneInstance<FrizoUserInfoManager>();
}

void FrizoUserInfoManager::Awake() {
    UserInfo.constValue.SetDefault();
    UserInfo.SettingInfo.ApplySettingInfo();
    GetScreenRatios();
    GetInGameSafeArea();
    AnswerLowerManagers();
}

void FrizoUserInfoManager::OnDestroy() {
    // Both answers were set with this component as owner and hold a handle to it, so they are
    // withdrawn under the same owner when it goes.
    FrizoSoundManager::playerSettings.Clear(this);
    FrizoHelpShiftManager::playerLevel.Clear(this);
}

void FrizoUserInfoManager::AnswerLowerManagers() {
    const Handle<FrizoUserInfoManager> self(this);
    FrizoSoundManager::playerSettings.Set(this, [self] { return &self->UserInfo.SettingInfo; });
    FrizoHelpShiftManager::playerLevel.Set(this, [self] { return self->UserInfo.StageInfo.nLastStageID; });
}

void FrizoUserInfoManager::Update() {
    if (UserInfo.isInitialized) {
        UserInfo.userExpireInfo.CheckInfiniteHeart();
        UserInfo.userExpireInfo.CheckExtraCoin();
        UserInfo.GoodsInfo.CheckHeartTime();
    }
}

Rect FrizoUserInfoManager::GetInGameSafeArea() {
    rcIngameSafe = Screen::SafeArea();
    return rcIngameSafe;
}

void FrizoUserInfoManager::GetScreenRatios() {
    // Tests for wider than 16:9 without a division. 1920 x 1080 gives 17280 on both sides and so
    // eScreenRatios_Y; 2340 x 1080 gives 21060 against 17280 and so eScreenRatios_X.
    eScreen = Screen::Width() * 9 > Screen::Height() * 16 ? eScreenRatios_X : eScreenRatios_Y;
}

void FrizoUserInfoManager::LoadLocalData() {
    UserInfo.StageInfo.LoadLocalStageInfo();
    UserInfo.BossStageInfo.LoadLocalStageInfo();
    UserInfo.GoodsInfo.LoadLocalGoodsInfo();
    UserInfo.userExpireInfo.LoadLocalExpireInfo();
    UserInfo.LoadLocalStageClearInfo();
    UserInfo.LoadLocalOutTutorialInfo();
    UserInfo.CrownRushInfo.Init();
    UserInfo.CrownRushInfo.LoadLocalInfo();
    UserInfo.LoadNickname();
    UserInfo.specialShopInfo.LoadClosedShopLevel();
    UserInfo.starsafeInfo.LoadLocalStarSafeInfo();
    UserInfo.dailyMissionInfo.LoadInfo();
    UserInfo.dailyBonusInfo.LoadInfo();
    UserInfo.ChampionsLeagueInfo.Init();
    UserInfo.whatIsNextInfo = FrizoWhatIsNextInfo::LoadInfo();
    UserInfo.starChestRewardDt = Store::GetValue(Store::strStarChestRewardTime, int64_t{0});
    UserInfo.AnalyticsInfo.LoadLocalAnalytics();
    UserInfo.userOfflineData = UserOfflineData::Load(SavedVersion());
    isLoaded = true;
}

// The boss map, the settings and the timed boosts are saved by their owners when they change.
void FrizoUserInfoManager::SaveLocalData(int64_t savedAs) {
    UserInfo.StageInfo.SaveLocalStageInfo();
    UserInfo.GoodsInfo.SaveLocalGoodsInfo();
    UserInfo.GoodsInfo.SaveLocalHeartInfo();
    UserInfo.CrownRushInfo.SaveLocalInfo();
    UserInfo.SaveLocalOutTutorialInfo();
    UserInfo.SaveLocalStageClearInfo();
    UserInfo.SaveNickname();
    UserInfo.dailyMissionInfo.SaveInfo();
    UserInfo.dailyBonusInfo.SaveInfo();
    UserInfo.specialShopInfo.SaveClosedShopLevel();
    UserInfo.starsafeInfo.SaveStarSafeInfo();
    UserInfo.whatIsNextInfo.SaveInfo();
    Store::SaveValue(Store::strStarChestRewardTime, UserInfo.starChestRewardDt);
    UserInfo.AnalyticsInfo.SaveLocalAnalytics();
    SaveVersion(savedAs);
}

int64_t FrizoUserInfoManager::SavedVersion() {
    return Store::GetValue(Store::strSyncVer, int64_t{0});
}

// The offline progress is kept under the version, so it moves with it.
void FrizoUserInfoManager::SaveVersion(int64_t savedAs) {
    // The old version has to be read before it is overwritten below. Going from 7 to 8 erases the
    // entry under 7, writes one under 8 if there is changed progress, and then stores 8.
    UserOfflineData::Erase(SavedVersion());
    if (UserInfo.userOfflineData.isChanged()) {
        UserInfo.userOfflineData.Save(savedAs);
    }
    Store::SaveValue(Store::strSyncVer, savedAs);
}

void FrizoUserInfoManager::ResetUserData() {
    StopAllRoutines();
    requests.clear();
    // A stopped routine can no longer lower its own flags.
    isSending = false;
    isResending = false;
    // ForThisAccount compares this count with the one taken at the request, so answers still on
    // their way are dropped.
    ++accountChanges;
    version = {};
    syncVer = 0;

    Store::DeleteAllKey();
    UserInfo.ClearLocalOutTutorialInfo();
    UserInfo.StageInfo.userlevels.clear();
    UserInfo.userCheckMates.clear();
    UserInfo.fetchedCheckMateSeq = 0;
    UserInfo.userTreasureHunt = {};
    // IsIntroShown falls back on this field when the key is gone, so a leftover true would keep
    // WelcomeNewPlayer from giving the next account its first wallet.
    UserInfo.isIntroShown = false;
    UserInfo.LevelUp = false;
    LoadLocalData();
}

}  // namespace frizo
