/*
 * Answers the runtime's data folder or, when that path is empty, a temporary folder that a service
 * holds.
 */
#include "engine/storage/data_folder.h"

#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct ScratchData : Service {
    TemporaryFolder folder;
};

}  // namespace

const std::filesystem::path& DataFolder() {
    const std::filesystem::path& given = Runtime::Current().DataDir();
    return given.empty() ? Use<ScratchData>().folder.Path() : given;
}

}  // namespace engine
