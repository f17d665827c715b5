/*
 * Turns values into JSON text and JSON text back into checked values. A writer appends to one
 * string and keeps a single flag that says whether the next value needs a comma. Reading starts in
 * `Parse`, which owns the document while a callback walks it through light readers that point into
 * it. A reader of the wrong kind throws, and `Parse` turns that into false and a reason, so
 * callbacks need no error paths of their own.
 */
#include "engine/data/json_io.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;
constexpr double kLargestExactInteger = 9007199254740992.0;

// Kept apart from the library's own exceptions so that `Fits` can catch a wrong kind of value and
// let other errors through.
class Mismatch : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

const Json& AsJson(const void* value) {
    return *static_cast<const Json*>(value);
}

// Copying and printing a document recurse, so its depth is checked before it is built.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // Stops as soon as the limit is passed: 64 nested brackets are accepted, and the 65th ends the
    // scan.
    for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (inString && c == '\\') {
            // Skips the escaped character, so that the quote in `\"` does not end the string.
            ++i;
        } else if (c == '"') {
            inString = !inString;
        } else if (!inString) {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > kMaxDepth;
}

}  // namespace

// The bracket goes through `WriteRaw` to get the comma due before a nested value; the flag is then
// cleared, because a first element takes none.
void JsonWriter::Open(char bracket) {
    WriteRaw(std::string_view(&bracket, 1));
    needsComma = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    needsComma = true;
}

// The key takes the comma and its value must not, hence the reset after the colon. Opening `{`,
// writing 1 under "a" and 2 under "b", then closing gives `{"a":1,"b":2}`.
void JsonWriter::Key(std::string_view key) {
    Write(key);
    text += ':';
    needsComma = false;
}

void JsonWriter::Write(bool value) {
    WriteRaw(value ? "true" : "false");
}

void JsonWriter::Write(int64_t value) {
    WriteRaw(fmt::to_string(value));
}

void JsonWriter::Write(uint64_t value) {
    WriteRaw(fmt::to_string(value));
}

// Has its own overload so that 0.1f is written as 0.1, not with the extra digits it would show as
// a double. JSON has no infinity or NaN, so these become null.
void JsonWriter::Write(float value) {
    WriteRaw(std::isfinite(value) ? fmt::to_string(value) : "null");
}

void JsonWriter::Write(double value) {
    WriteRaw(std::isfinite(value) ? fmt::to_string(value) : "null");
}

void JsonWriter::Write(std::string_view value) {
    // The library adds the quotes and escapes. Its default handler would throw on bytes that are
    // not UTF-8.
    WriteRaw(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonWriter::WriteRaw(std::string_view json) {
    if (needsComma) {
        text += ',';
    }
    text += json;
    needsComma = true;
}

// The document dies when `read` returns, so no reader, key or reference from `Text` may be kept
// beyond it. Exceptions of other types thrown by `read` pass through to the caller.
bool JsonReader::Parse(std::string_view text, const std::function<void(JsonReader)>& read, std::string* error) {
    const auto fail = [error](const char* reason) {
        if (error) {
            *error = reason;
        }
        return false;
    };
    if (IsTooDeep(text)) {
        return fail("nested too deeply");
    }
    try {
        const Json document = Json::parse(text);
        read(JsonReader(&document, "document"));
        return true;
    } catch (const Json::exception& problem) {
        return fail(problem.what());
    } catch (const Mismatch& problem) {
        return fail(problem.what());
    }
}

bool JsonReader::NamesAKeyTwice(std::string_view text) {
    if (IsTooDeep(text)) {
        return false;
    }
    // One set of keys for each object still open, innermost last, so the same key in a nested
    // object is no repeat.
    std::vector<std::set<std::string>> openObjects;
    bool twice = false;
    const auto watch = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Json::parse_event_t::key && !openObjects.empty()) {
            // The insertion stands first so that it still runs once `twice` is set.
            twice = !openObjects.back().insert(parsed.get<std::string>()).second || twice;
        } else if (event == Json::parse_event_t::object_end && !openObjects.empty()) {
            openObjects.pop_back();
        }
        return true;
    };
    // A text that is no JSON parses to a discarded value; only what was seen on the way counts here.
    static_cast<void>(Json::parse(text.begin(), text.end(), watch, false));
    return twice;
}

bool JsonReader::IsNull() const {
    return AsJson(value).is_null();
}

bool JsonReader::Bool() const {
    if (!AsJson(value).is_boolean()) {
        Fail("true or false");
    }
    return AsJson(value).get<bool>();
}

int64_t JsonReader::Integer(int64_t min, int64_t max) const {
    const Json& json = AsJson(value);
    // Called first so that a value that is no number fails here, before the conversions below.
    const double number = Number();
    const bool whole =
        !json.is_number_float() || (number == std::trunc(number) && std::abs(number) <= kLargestExactInteger);
    // Compared as unsigned, because 18446744073709551615 would turn into -1 as an int64_t and
    // could pass the range check.
    const bool tooLarge = json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(max);
    if (!whole || tooLarge || json.get<int64_t>() < min || json.get<int64_t>() > max) {
        Fail(fmt::format("a whole number from {} to {}", min, max));
    }
    return json.get<int64_t>();
}

// Stricter than `Integer`: 3.0 is stored as a float and is refused.
uint64_t JsonReader::Unsigned() const {
    if (!AsJson(value).is_number_unsigned()) {
        Fail("a whole number that is not negative");
    }
    return AsJson(value).get<uint64_t>();
}

double JsonReader::Number() const {
    if (!AsJson(value).is_number()) {
        Fail("a number");
    }
    return AsJson(value).get<double>();
}

const std::string& JsonReader::Text() const {
    if (!AsJson(value).is_string()) {
        Fail("a string");
    }
    return AsJson(value).get_ref<const std::string&>();
}

std::string JsonReader::Raw() const {
    return AsJson(value).dump();
}

size_t JsonReader::ElementCount() const {
    if (!AsJson(value).is_array()) {
        Fail("an array");
    }
    return AsJson(value).size();
}

JsonReader JsonReader::Element(size_t index) const {
    // An element has no key of its own and takes the array's, so that an error can still name a
    // place in the document.
    return {&AsJson(value).at(index), key};
}

size_t JsonReader::MemberCount() const {
    if (!AsJson(value).is_object()) {
        Fail("an object");
    }
    return AsJson(value).size();
}

JsonReader JsonReader::Member(size_t index) const {
    // The ordered object is a vector of pairs, so members come in document order. The index is not
    // checked and must be below `MemberCount`.
    const auto& [name, member] = *(AsJson(value).get_ref<const Json::object_t&>().begin() + index);
    return {&member, name};
}

// A member that holds null is still found; only an absent one gives nullopt. On a value that is no
// object the library throws, which `Parse` catches but `Fits` does not.
std::optional<JsonReader> JsonReader::Find(std::string_view name) const {
    for (const auto& [memberName, member] : AsJson(value).get_ref<const Json::object_t&>()) {
        if (memberName == name) {
            return JsonReader(&member, memberName);
        }
    }
    return std::nullopt;
}

int64_t JsonReader::IntegerKey() const {
    int64_t number = 0;
    const char* const end = key.data() + key.size();
    const auto [stop, problem] = std::from_chars(key.data(), end, number);
    // The whole key must be used up: "12" gives 12, while "12a" and an empty key fail.
    if (problem != std::errc() || stop != end) {
        Fail("a number as its key");
    }
    return number;
}

// A mismatch at any depth inside `read` gives false, and whatever `read` had already changed stays
// changed.
bool JsonReader::Fits(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Mismatch&) {
        return false;
    }
}

void JsonReader::Fail(std::string_view expected) const {
    throw Mismatch(fmt::format("\"{}\": expected {}", key, expected));
}

}  // namespace engine
