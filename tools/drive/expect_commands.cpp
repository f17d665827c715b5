// The commands that make a script a test. Each puts a condition on the answer of another command:
//
//     expect state goals.0.left < 5
//     until ui controls has Play
//     within 3 ui controls != []
//     refuse press Play
#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace frizo::drive {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr int kMostPolls = 1200;

// In a list of texts a part of one is enough; in a list of records it is the name.
bool Has(const Json& list, const Json& wanted) {
    const std::string text = wanted.is_string() ? wanted.get<std::string>() : wanted.dump();
    return std::ranges::any_of(list, [&](const Json& item) {
        if (item.is_string()) {
            return item.get<std::string>().find(text) != std::string::npos;
        }
        return item.is_object() ? item.value("name", "") == text : item == wanted;
    });
}

// A whole entry, where `has` takes a part of a text.
bool Holds(const Json& list, const Json& wanted) {
    const std::string text = wanted.is_string() ? wanted.get<std::string>() : wanted.dump();
    return std::ranges::any_of(list,
                               [&](const Json& item) { return item.is_string() ? item == text : item == wanted; });
}

bool Compare(const Json& found, const std::string& relation, const Json& wanted) {
    const std::map<std::string, bool> outcomes = {
        {"==", found == wanted},           {"!=", found != wanted},        {"<", found < wanted},
        {"<=", found <= wanted},           {">", found > wanted},          {">=", found >= wanted},
        {"has", Has(found, wanted)},       {"lacks", !Has(found, wanted)}, {"holds", Holds(found, wanted)},
        {"misses", !Holds(found, wanted)},
    };
    if (!outcomes.contains(relation)) {
        throw CommandError("there is no relation " + relation);
    }
    return outcomes.at(relation);
}

// What is wrong, or nothing when the condition holds.
std::optional<std::string> Check(Driver& driver, Arguments condition) {
    const Json answer = driver.Execute(condition.Word());
    std::string path = "/" + condition.Word();
    std::ranges::replace(path, '.', '/');
    const Json::json_pointer pointer(path);
    if (!answer.contains(pointer)) {
        return fmt::format("no {} in {}", path, answer.dump());
    }
    const std::string relation = condition.Word();
    const std::string text = condition.Rest();
    const Json wanted = Json::accept(text) ? Json::parse(text) : Json(text);
    if (!Compare(answer[pointer], relation, wanted)) {
        return fmt::format("{} is {}", path, answer[pointer].dump());
    }
    return std::nullopt;
}

void Expect(Driver& driver, Arguments& arguments, Json&) {
    if (const auto problem = Check(driver, arguments)) {
        throw CommandError(*problem);
    }
}

void Until(Driver& driver, Arguments& arguments, Json& answer) {
    for (int polls = 0; polls < kMostPolls; ++polls) {
        if (!Check(driver, arguments)) {
            return;
        }
        driver.GetRuntime().StepFor(kPollSeconds);
    }
    Expect(driver, arguments, answer);
}

// `until` with a limit of its own, for what the player must see soon rather than at last.
void Within(Driver& driver, Arguments& arguments, Json& answer) {
    const double seconds = arguments.Number();
    const int polls = static_cast<int>(std::ceil(seconds / kPollSeconds));
    for (int poll = 0; poll < polls; ++poll) {
        if (!Check(driver, arguments)) {
            return;
        }
        driver.GetRuntime().StepFor(kPollSeconds);
    }
    Expect(driver, arguments, answer);
}

void Refuse(Driver& driver, Arguments& arguments, Json&) {
    if (driver.Execute(arguments.Rest())["ok"]) {
        throw CommandError("it was carried out");
    }
}

const Driver::Commands kCommands = {{"expect", Expect}, {"until", Until}, {"within", Within}, {"refuse", Refuse}};

}  // namespace
}  // namespace frizo::drive
