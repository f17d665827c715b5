/*
 * Execute runs one authored call by its index, and ExcuteAll runs them in list order through it,
 * so both obey the `active` flag. The typed parameter is first turned into text, then the call
 * either switches a node or goes to a handler by name.
 */
#include "game/foundation/components/execute_function.h"

namespace frizo {

void ExecuteFuctionData::Describe(Schema<ExecuteFuctionData>& schema) {
    FIELDS(gameObject, component, functionName, parameterTypeName, intParameter, floatParameter, boolParameter,
           stringParameter);
}

std::optional<std::string> ExecuteFuctionData::Argument() const {
    // The table pairs each type name with its parameter as text: "int" with 7 gives "7". No type
    // gives an empty argument, which is still a valid call, unlike the absent result for an
    // unlisted type.
    const std::pair<std::string_view, std::string> byType[] = {
        {"", ""},
        {"int", fmt::format("{}", intParameter)},
        {"float", fmt::format("{}", floatParameter)},
        {"bool", fmt::format("{}", boolParameter)},
        {"string", stringParameter},
    };
    for (const auto& [typeName, argument] : byType) {
        if (typeName == parameterTypeName) {
            return argument;
        }
    }
    return std::nullopt;
}

COMPONENT(ExecuteFunction) {
    FIELDS(fuctionDataList, startActive);
    HANDLERS(ExcuteAll, Execute);
}

void ExecuteFunction::Start() {
    active = startActive;
    if (!active) {
        StartRoutine(ActivateAfterFrame());
    }
}

Routine ExecuteFunction::ActivateAfterFrame() {
    co_await EndOfFrame();
    active = true;
}

void ExecuteFunction::ExcuteAll() {
    for (int index = 0; index < std::ssize(fuctionDataList); ++index) {
        Execute(index);
    }
}

void ExecuteFunction::Execute(int index) {
    if (!active || index < 0 || index >= std::ssize(fuctionDataList)) {
        return;
    }
    const ExecuteFuctionData& call = fuctionDataList[index];
    const std::optional<std::string> argument = call.Argument();
    // An unlisted type drops the call without a message, "SetActive" included.
    if (!argument) {
        return;
    }
    // "SetActive" is special only while `component` is empty; otherwise it is looked up among that
    // node's handlers like other names.
    if (!call.component && call.functionName == "SetActive") {
        call.gameObject->SetActive(call.boolParameter);
    } else if (!call.component || !call.component->CallHandler(call.functionName, *argument)) {
        LogFailure("{} finds no operation called {}", Description(), call.functionName);
    }
}

}  // namespace frizo
