#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace platform {

// One call that a desktop stand-in for a phone's service received, as it keeps it in the data folder.
struct RecordedCall {
    int64_t time = 0;
    std::string call;
    engine::RawJson args{"{}"};
    JSON_FIELDS(time, call, args)
};

// Appends the call as one line of JSON to that file of the data folder, where tests and the driver read it. The
// stand-ins send nothing off the machine.
void RecordCall(std::string_view fileName, std::string_view call, engine::RawJson args = {"{}"});
// What the file holds, oldest first.
std::vector<RecordedCall> ReadCalls(std::string_view fileName);

}  // namespace platform
