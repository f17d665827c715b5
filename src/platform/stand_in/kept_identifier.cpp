/*
 * Gives out one identifier per object, taken from memory, then from its file, then newly made.
 */
#include "platform/stand_in/kept_identifier.h"

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace platform {

const std::string& KeptIdentifier::Get() {
    if (value) {
        return *value;
    }
    const std::filesystem::path file = engine::DataFolder() / fileName;
    try {
        // If this read throws, nothing has been assigned yet. If the write below throws, the
        // identifier just made is replaced by another in the handler, and later calls return that
        // one.
        value = engine::ReadFile(file).value_or("");
        if (value->empty()) {
            value = make();
            engine::WriteFileAtomically(file, *value);
        }
    } catch (const engine::StorageError& error) {
        engine::LogError("{}. This run uses an identifier of its own.", error.what());
        value = make();
    }
    return *value;
}

}  // namespace platform
