/*
 * Reads content files for the data tables, logging a failure instead of returning one, and finds
 * the scene's table manager.
 */
#include "game/foundation/tables/table_manager.h"

#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "game/foundation/basics/singleton.h"

namespace frizo {

REGISTER_COMPONENT(FrizoTableManager);

void ReadContentJson(const std::filesystem::path& file,
                     const std::function<bool(std::string_view text, std::string* error)>& read) {
    const std::optional<std::string> text = ReadFile(Runtime::Current().ContentDir() / file);
    // Holds for a file that could not be read; otherwise `read` gets this string to put its own
    // reason in.
    std::string error = "there is no such file";
    if (!text || !read(*text, &error)) {
        LogFailure("{}: {}", file.string(), error);
    }
}

Handle<FrizoTableManager> FrizoTableManager::Instance() {
    return SceneInstance<FrizoTableManager>();
}

}  // namespace frizo
