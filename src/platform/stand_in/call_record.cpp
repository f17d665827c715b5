/*
 * Keeps a log of calls as lines of JSON in the data folder. RecordCall moves a file that has grown
 * too large aside before it appends, and ReadCalls parses the current file only, so calls moved to
 * the older file no longer appear in its answer.
 */
#include "platform/stand_in/call_record.h"

#include "engine/core/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"

namespace platform {
namespace {

// A file beyond this size takes the place of the one before it, so that two at most are kept.
constexpr uintmax_t kLargestFileBytes = 4 << 20;

std::filesystem::path PathOf(std::string_view fileName) {
    return engine::DataFolder() / fileName;
}

}  // namespace

void RecordCall(std::string_view fileName, std::string_view call, engine::RawJson args) {
    const std::filesystem::path file = PathOf(fileName);
    std::error_code error;
    // The limit is 4,194,304 bytes. For a missing file file_size reports an error and returns the
    // largest uintmax_t, which would pass the comparison, hence the test of the error after it.
    if (std::filesystem::file_size(file, error) > kLargestFileBytes && !error) {
        std::filesystem::rename(file, file.string() + ".old", error);
    }
    const RecordedCall record{engine::Time::WallClockMs(), std::string(call), std::move(args)};
    engine::AppendToFile(file, engine::ToJson(record) + '\n');
}

std::vector<RecordedCall> ReadCalls(std::string_view fileName) {
    std::vector<RecordedCall> calls;
    for (const std::string& text : engine::Split(engine::ReadFile(PathOf(fileName)).value_or(""), '\n')) {
        // Text that does not parse as a record is skipped, and the records around it are still
        // returned.
        if (std::optional<RecordedCall> call = engine::FromJson<RecordedCall>(text)) {
            calls.push_back(std::move(*call));
        }
    }
    return calls;
}

}  // namespace platform
