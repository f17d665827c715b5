#pragma once

#include <string_view>

namespace frizo {

struct ConstValue {
    // Minutes to regain one heart.
    static constexpr int HeartChargeTime = 30;
};

struct VALUE {
    // The key of the file cipher, from the build's configuration.
    static const std::string_view SECRET_KEY;
    // The pitch of the board's cells, in layout units.
    static constexpr int CELL_SIZE = 76;
};

// The stage from which each feature and tutorial is open. There are two sets, which differ in when teams begin: an
// offline start keeps the default one, an online start moves to the other.
struct ChangeConstValue {
    int UnlockedStarCollectLevel = 2;
    int UnlockedTeamRaceLevel = 24;
    int UnlockedTeamChestLevel = 24;
    int UnlockedTodaysMagicLevel = 20;
    int UnlockedTreasurehuntLevel = 27;
    int UnlockedStarRaceLevel = 30;
    int UnlockedDailyMissionLevel = 11;
    int UnlockedCrownRushLevel = 25;
    int UnlockedCheckMateLevel = 62;
    int UnlockedchallangePass = 22;
    int UnlockedTeam = 21;
    int UnlockedStarSafe = 30;
    int UnlockedTutoStarChest = 3;
    int UnlockedTutoInfinityHeart = 4;
    int UnlockedTutoBoost = 7;
    int UnlockedTutoStarChestGet = 9;
    int UnlockedTutoHammer = 10;
    int UnlockedTutoWhatIsNext = 10;
    int UnlockedTutoPunch = 13;
    int UnlockedTutoIron = 17;
    int UnlockedTutoShuffle = 20;
    int UnlockedTutoAppReview = 12;
    int UnlockedTutoNickName = 21;
    int UnlockedTutoTeamOpen = 21;
    int UnlockedBossLevel = 1;

    // Neither set touches UnlockedStarSafe.
    void SetDefault();
    void SetAnother();
    // Every test group gets the other set.
    void SetABTset(std::string_view strAB = {});
};

}  // namespace frizo
