/*
 * Compares the player's level with the next chest's level and moves that level on after each
 * reward. The record is saved whole as JSON; if it cannot be read, the first chest is at level 10
 * again.
 */
#include "game/player/records/what_is_next_info.h"

#include "game/foundation/localization/localization.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info.h"

namespace frizo {

bool FrizoWhatIsNextInfo::IsRewardAvailable() const {
    return Player().StageInfo.nLastStageID >= nextOpenLevel;
}

void FrizoWhatIsNextInfo::SetNextRewardLevel() {
    // Must come before the level moves on: 20 becomes the rewarded level, then 30 the next. A
    // player at level 35 can claim that one as well.
    recentlyRewardedLevel = nextOpenLevel;
    recentlyRewardedTime = Time::WallClockMs();
    nextOpenLevel += kLevelsApart;
}

std::string FrizoWhatIsNextInfo::GetUIString() const {
    if (IsRewardAvailable()) {
        return Localized(OutGame, "Lobby_Contents_Open");
    }
    return Format("{0} {1}", Localized(InGame, "Level_Ready_Level"), nextOpenLevel);
}

void FrizoWhatIsNextInfo::SaveInfo() const {
    FrizoSaveLocalUtil::SaveValue(SaveKeys::strOfflineWhatIsNext, ToJson(*this));
}

FrizoWhatIsNextInfo FrizoWhatIsNextInfo::LoadInfo() {
    const std::string saved = FrizoSaveLocalUtil::GetValue(SaveKeys::strOfflineWhatIsNext, "");
    return FromJson<FrizoWhatIsNextInfo>(saved).value_or(FrizoWhatIsNextInfo());
}

}  // namespace frizo
