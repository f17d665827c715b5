/*
 * Feeds option names and values to UserPermission and checks what it then allows. Switches are
 * asked through Allows or PermissionCheck, and the level, stage and bundle lists through their own
 * checks. Each SetPermissions call works on the state left by the one before, which the tests on
 * resetting and on lists depend on.
 */
#include "game/foundation/user_permission.h"

#include "support/engine_test.h"

namespace frizo {
namespace {

using Permission = UserPermission::Permission;

class FeatureSwitches : public EngineTest {
  protected:
    UserPermission& switches = *Spawn("<node><UserPermission/></node>").GetComponent<UserPermission>();
};

TEST_F(FeatureSwitches, OnlyANumberOtherThanOneTurnsASwitchOff) {
    EXPECT_TRUE(UserPermission::Allows(Permission::DailyMission));
    // "0" and "2" are numbers other than one and switch off; "no" and " 1" leave their switches
    // on, and the 0 for bundles turns none off.
    switches.SetPermissions(
        {{"DailyMission", "0"}, {"boss", "2"}, {"starsafe", "no"}, {"teamrace", " 1"}, {"bundles", "0"}});
    for (const Permission kind : EnumValues<Permission>()) {
        EXPECT_EQ(UserPermission::Allows(kind), kind != Permission::DailyMission && kind != Permission::Boss);
    }
}

TEST_F(FeatureSwitches, NewOptionsResetTheSwitchesButKeepTheLists) {
    switches.SetPermissions({{"boss", "0"}, {"LEVEL", "5"}, {"aos_bundles", "p1, p2"}});
    // Empty options turn the boss back on, yet level 5 and bundle p1 stay blocked. p2, written
    // after a space, was not blocked.
    switches.SetPermissions({});
    EXPECT_TRUE(switches.PermissionCheck(Permission::Boss));
    EXPECT_FALSE(switches.PermissionLevelCheck(5));
    EXPECT_FALSE(switches.EnableBundles("p1"));
    EXPECT_TRUE(switches.EnableBundles("p2"));
}

TEST_F(FeatureSwitches, ListsBlockNumbersAndCountedRuns) {
    struct Case {
        const char* option;
        std::vector<int> blocked;
        std::vector<int> open;
    };
    // A "~" is followed by a count, not an end: 7~3 blocks 7, 8 and 9. "ALL" covers levels 0 to
    // 9998, malformed or non-positive runs block nothing, and a run past INT_MAX stops there
    // instead of wrapping to negative numbers.
    const Case cases[] = {{"5, +7~3", {5, 7, 9}, {4, 6, 10}},
                          {"ALL", {0, 9998}, {-1, 9999}},
                          {"5~-2,6~0,7~1~1,x,8~", {}, {3, 4, 5, 6, 7, 8}},
                          {"2147483646~100", {INT_MAX - 1, INT_MAX}, {INT_MIN, 0}}};
    for (const auto& [option, blocked, open] : cases) {
        switches.SetPermissions({{"level", option}});
        const auto isOpen = testing::Truly([this](int level) { return switches.PermissionLevelCheck(level); });
        EXPECT_THAT(blocked, testing::Each(testing::Not(isOpen))) << option;
        EXPECT_THAT(open, testing::Each(isOpen)) << option;
    }
    // For stages "all" reaches far beyond the 9998 of the levels, but still leaves negative
    // numbers open.
    switches.SetPermissions({{"stage", "all"}});
    EXPECT_FALSE(switches.PermissionStageCheck(INT_MAX - 1));
    EXPECT_TRUE(switches.PermissionStageCheck(-1));
}

}  // namespace
}  // namespace frizo
