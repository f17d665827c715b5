/*
 * Exercises the small helpers the game is built on: singletons, owned callbacks, app events, a
 * keyed list, unlock levels, random ranges, number and text functions, and the CSV reader. Tests
 * that need nodes spawn them and step the runtime, since a destroyed node is only taken as gone
 * after a step. The CSV test needs no engine and so runs without the fixture.
 */
#include "engine/draw/label.h"
#include "game/foundation/basics/ask_hook.h"
#include "game/foundation/basics/collections.h"
#include "game/foundation/basics/mono_app_event.h"
#include "game/foundation/basics/singleton.h"
#include "game/foundation/pools/game_object_manager.h"
#include "game/foundation/resources/csv_reader.h"
#include "game/foundation/user_permission.h"
#include "game/foundation/util.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

using Utilities = EngineTest;

// Counts how often Init runs, to show that the first Instance() makes the object and later calls
// find the same one.
struct InitCounter : Singleton<InitCounter> {
    void Init() override { ++inits; }
    int inits = 0;
};

struct AppListener : MonoAppEvent<AppListener> {};

TEST_F(Utilities, SingletonsAreFoundOrMadeOnce) {
    InitCounter::Instance();
    EXPECT_EQ(InitCounter::Instance().inits, 1);

    // Asking whether the singleton exists must not make it; it appears only with the spawned
    // managers.
    EXPECT_FALSE(UserPermission::IsInstantiate());
    Spawn(R"(<node><include src="managers/foundation"/><include src="managers/pools"/></node>)");
    EXPECT_TRUE(UserPermission::IsInstantiate());
    EXPECT_TRUE(GameObjectManager::I());
}

// The one that set the question last answers it; one that goes before it leaves it alone, and its own going ends it.
TEST_F(Utilities, AQuestionIsAnsweredByTheLastThatTookItWhileItLives) {
    AskHook<int()> level;
    EXPECT_FALSE(level);
    Node& first = Spawn("<node/>");
    Node& second = Spawn("<node/>");
    level.Set(&first, [] { return 1; });
    level.Set(&second, [] { return 2; });
    // The hook belongs to the second node by now, so a Clear from the first changes nothing.
    level.Clear(&first);
    first.Destroy();
    runtime.Step();
    ASSERT_TRUE(level);
    EXPECT_EQ(level(), 2);
    second.Destroy();
    runtime.Step();
    // No Clear was called: the end of the owner alone empties the hook.
    EXPECT_FALSE(level);

    Node& third = Spawn("<node/>");
    level.Set(&third, [] { return 3; });
    level.Clear(&third);
    EXPECT_FALSE(level);
}

TEST_F(Utilities, AnAppListenerIsCalledOnceForEachRegistration) {
    Spawn("<node/>").AddComponent<AppListener>();
    int calls = 0;
    const auto count = [&calls](bool) { ++calls; };
    AppListener::Instance()->AddApplicationPause(nullptr, count);
    const ListenerId second = AppListener::Instance()->AddApplicationPause(nullptr, count);
    runtime.Notify(AppEvent::Paused);
    AppListener::Instance()->RemoveApplicationPause(second);
    runtime.Notify(AppEvent::Resumed);
    // The same function registered twice counts as two listeners: two calls at the pause, then one
    // at the resume after the second was removed by its id.
    EXPECT_EQ(calls, 3);
}

TEST_F(Utilities, AKeyedListKeepsFirstValuesInOrder) {
    ListEx<int, char> letters;
    for (const auto& [key, letter] : {std::pair{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}}) {
        letters.Add(key, letter);
    }
    letters.Remove(1);
    letters.Remove(9);
    // The second value for key 3 is dropped, so 'a' stays in first place; removing the absent 9
    // does nothing.
    EXPECT_THAT(letters.list, testing::ElementsAre('a', 'd'));
}

TEST_F(Utilities, TheTwoUnlockSetsDifferInTeamsOnly) {
    ChangeConstValue levels{.UnlockedStarSafe = 5};
    levels.SetABTset();
    EXPECT_EQ(levels.UnlockedTeam, 41);
    EXPECT_EQ(levels.UnlockedTeamRaceLevel, 51);
    levels.SetDefault();
    EXPECT_EQ(levels.UnlockedTeam, 21);
    // Neither set touches the star safe's level, so the 5 given at the start survives both calls.
    EXPECT_EQ(levels.UnlockedStarSafe, 5);
}

TEST_F(Utilities, RandomRangesIncludeTheirUpperEnd) {
    std::set<int> whole;
    std::set<int> real;
    for (int i = 0; i < 200; ++i) {
        whole.insert(Util::RandomMinMax(0, 1));
        // The cast yields 3 only for a draw that reaches 3.0, so the upper end itself has to come
        // up within the 200 draws.
        real.insert(static_cast<int>(Util::RandomMinMax(2.0f, 3.0f)));
    }
    EXPECT_THAT(whole, testing::ElementsAre(0, 1));
    EXPECT_THAT(real, testing::ElementsAre(2, 3));
}

TEST_F(Utilities, NumberAngleAndTextHelpers) {
    // 0.125 is exact in binary and lies midway; the tie goes to the even digit, 0.12 and not 0.13.
    EXPECT_EQ(Util::Round(0.125f, 2), 0.12f);
    EXPECT_EQ(Util::GetCipher(10), 2);
    // Digits count from the right, starting at one: the third of 1234 is 2. A place the number
    // doesn't have gives 0.
    EXPECT_EQ(Util::GetCipherNum(1234, 3), 2);
    EXPECT_EQ(Util::GetCipherNum(12, 3), 0);
    EXPECT_FLOAT_EQ(Util::ContAngle({0, 0, 1}, {1, 0, 0}), 90);
    // A turn to the other side reads as 270, not -90.
    EXPECT_FLOAT_EQ(Util::ContAngle({0, 0, 1}, {-1, 0, 0}), 270);
    // The double separator adds no empty word, and capitals inside a word are lowered.
    EXPECT_EQ(Util::ToTitleCase("éclair__bOMB_HP", "_"), "ÉclairBombHP");
    EXPECT_EQ(Util::ToDateTime("2027/01/13 17:00:05"), DateTime(2027, 1, 13, 17, 0, 5));
    EXPECT_EQ(Util::ToDateTime("soon"), DateTime::Min());
    EXPECT_GT(Util::GetStringSize("Zubly", Font::Label, 30).x, Util::GetStringSize("Z", Font::Label, 30).x);
}

TEST(CsvReader, ReadsTypedFieldsUnderTheirColumnNames) {
    using Row = FrizoCSVReader::Row;
    // Covers both line endings, a quoted comma, doubled quotes and the break tag that becomes a
    // newline. The field beyond the header is dropped, the row with an empty first field is
    // skipped, and the short last row holds only its id.
    const std::vector<Row> rows = FrizoCSVReader::Read("id,text\r\n12,\"a, \"\"b\"\" c</ br>\",extra\r\n,skipped\n1.5");
    EXPECT_THAT(rows, testing::ElementsAre(Row{{"id", 12}, {"text", "a, \"b\" c\n"}}, Row{{"id", 1.5f}}));
    EXPECT_EQ(FrizoCSVReader::language, "id");
}

}  // namespace
}  // namespace frizo
