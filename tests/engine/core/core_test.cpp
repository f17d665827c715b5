/*
 * Checks the core helpers one at a time: object handles and bound callbacks, events, named enums,
 * text parsing and seeded random numbers. The tests share no state. Where changes happen during a
 * call, the order of what was heard is collected in a string or counter and compared at the end.
 */
#include "engine/core/event.h"
#include "engine/core/named_enum.h"
#include "engine/core/parse.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

NAMED_ENUM(eFruit, eFruit_NONE = -1, eFruit_APPLE, eFruit_BIG_PEAR = 3001, eFruit_PLUM, );

TEST(Handle, ReadsAsEmptyOnceItsTargetIsGoneEvenWhenTheSlotIsTakenAgain) {
    auto first = std::make_unique<Object>();
    const Handle<Object> handle = first.get();
    int calls = 0;
    auto bound = first->Bind([&](int amount) { calls += amount; });
    bound(1);

    first.reset();
    // A new object made straight after the reset may get the freed slot, and the old handle must
    // not take it for its target.
    const Object second;
    bound(10);

    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_THROW(*handle, EmptyHandleError);
    EXPECT_EQ(calls, 1);
}

TEST(Event, MayChangeWhileItIsRaised) {
    Event<> event;
    std::string heard;
    auto owner = std::make_unique<Object>();
    ListenerId removed{};
    event.Add(nullptr, [&] {
        heard += 'a';
        // The first raise hears just "a": the other two listeners are gone before their turn, and
        // the added one waits for the next raise. The second raise hears "an", and removing the
        // same id again does no harm.
        event.Remove(removed);
        owner.reset();
        event.Add(nullptr, [&] { heard += 'n'; });
    });
    removed = event.Add(nullptr, [&] { heard += 'r'; });
    event.Add(owner.get(), [&] { heard += 'o'; });

    event.Raise();
    event.Raise();

    EXPECT_EQ(heard, "aan");
}

TEST(NamedEnum, KnowsItsMembersFromTheDeclaration) {
    EXPECT_THAT(EnumValues<eFruit>(), ElementsAre(eFruit_NONE, eFruit_APPLE, eFruit_BIG_PEAR, eFruit_PLUM));
    EXPECT_EQ(EnumName(eFruit_PLUM), "eFruit_PLUM");
    EXPECT_EQ(EnumName(eFruit(99)), "99");
    // Case and the eFruit_ prefix may be left out, but a part of a name such as "PEAR" does not
    // match.
    EXPECT_EQ(ParseEnum<eFruit>("big_pear"), eFruit_BIG_PEAR);
    EXPECT_EQ(ParseEnum<eFruit>("PEAR"), std::nullopt);
}

TEST(Parse, TakesOnlyAWholeValue) {
    for (const char* bad : {"", "12px", " 1", "1,5", "nan", "1e99"}) {
        EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(ParseVec2("1 2 3"), std::nullopt);
    EXPECT_EQ(ParseVec2("-1.5"), Vec2(-1.5, -1.5));
    EXPECT_EQ(ParseColor("#12345"), std::nullopt);
    // Four digits are doubled one by one, so f000 reads as ff000000.
    EXPECT_EQ(ParseColor("#f000"), ParseColor("#ff000000"));
}

TEST_F(EngineTest, RandomDrawsRepeatWithTheSeedAndExcludeTheUpperBound) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> values(200);
        std::ranges::generate(values, [] { return Random::Range(-1, 2); });
        return values;
    };
    const std::vector<int> values = draw();
    EXPECT_EQ(values, draw());
    EXPECT_THAT(std::set(values.begin(), values.end()), ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace engine
