/*
 * Checks that structs declared with JSON_FIELDS survive the trip from text to value and back, and
 * that bad text is refused with a reason. Person and Member together cover the field kinds, and
 * their initialisers are the defaults that reading falls back on. Most checks compare whole texts,
 * so the order of keys and the form of numbers count as much as the values.
 */
#include "engine/data/json.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "engine/data/ordered_map.h"

namespace engine {
namespace {

enum class Rank { None = -1, Leader = 2 };

struct Person {
    int64_t seq = 7;
    std::string name = "nobody";
    JSON_FIELDS(seq, name)
};

// The fields of Person are written first, then these in the order listed in JSON_FIELDS, where
// isPublic goes under the key "public".
struct Member : Person {
    Rank rank = Rank::None;
    bool isPublic = false;
    float rate = 0;
    std::optional<std::vector<int>> badges;
    std::shared_ptr<Person> mentor;
    OrderedMap<std::string, std::variant<int, std::string>> extras;
    std::map<Rank, int> votes;
    RawJson payload;
    JSON_FIELDS(JSON_BASE(Person), rank, JSON_KEY("public", isPublic), rate, badges, mentor, extras, votes, payload)
};

TEST(Json, EveryKindOfFieldComesBackAsItWasWritten) {
    // The numbers are chosen to show lost precision. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, and 1.99 must not come back with the extra digits of a float. The key z before
    // a, and b before a in the payload, would show any sorting.
    const std::string text =
        R"({"seq":9007199254740993,"name":"é \"q\"\n","rank":2,"public":true,"rate":1.99,"badges":[],)"
        R"("mentor":{"seq":-9223372036854775808,"name":""},"extras":{"z":1,"a":"two"},"votes":{"-1":3},)"
        R"("payload":{"b":[1,null],"a":{}}})";
    const std::optional<Member> member = FromJson<Member>(text);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->seq, 9007199254740993);
    EXPECT_EQ(member->votes.at(Rank::None), 3);
    EXPECT_EQ(ToJson(*member), text);
}

TEST(Json, AbsentUnknownAndNullKeysKeepTheDefaults) {
    const std::optional<Member> member = FromJson<Member>(R"({"name":null,"badges":null,"stranger":[1]})");
    ASSERT_TRUE(member);
    EXPECT_EQ(ToJson(*member), R"({"seq":7,"name":"nobody","rank":-1,"public":false,"rate":0,"badges":null,)"
                               R"("mentor":null,"extras":{},"votes":{},"payload":null})");
}

TEST(Json, BadInputIsAnErrorWithAReason) {
    // A parser that went one call deeper for each bracket without a limit could run out of stack
    // here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string cases[] = {"",
                                 "[]",
                                 R"({"seq":1)",
                                 R"({"seq":"1"})",
                                 R"({"seq":1.5})",
                                 R"({"seq":1e300})",
                                 R"({"seq":9223372036854775808})",
                                 R"({"rank":2147483648})",
                                 R"({"badges":{}})",
                                 R"({"mentor":3})",
                                 R"({"votes":{"x":1}})",
                                 R"({"extras":{"a":true}})",
                                 "{\"name\":\"\xff\"}",
                                 R"({"payload":)" + deep + R"(,"seq":1})"};
    for (const std::string& text : cases) {
        std::string error;
        // The message shows just the first 40 characters, as the nested case is over 200000 long.
        EXPECT_FALSE(FromJson<Member>(text, &error)) << text.substr(0, 40);
        EXPECT_NE(error, "");
    }
}

TEST(Json, TextThatIsNotUtf8IsStillWrittenAsValidJson) {
    EXPECT_EQ(FromJson<Person>(ToJson(Person{.name = "a\xff"})).value().name, "a\uFFFD");
}

TEST(Json, AVariantMayHoldNoValueAsNull) {
    using Value = std::variant<std::monostate, int, std::string>;
    const OrderedMap<std::string, Value> values = {{"none", Value()}, {"n", 3}, {"text", "x"}};
    const std::string text = ToJson(values);
    EXPECT_EQ(text, R"({"none":null,"n":3,"text":"x"})");
    // The extra brackets keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((FromJson<OrderedMap<std::string, Value>>(text)), values);
}

}  // namespace
}  // namespace engine
