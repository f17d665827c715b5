/*
 * Builds document paths and asset URLs, and keeps single lines of text in document files. Writing
 * and reading go through the same path function, so a name written here is found again by the same
 * name.
 */
#include "game/foundation/save/io_util.h"

#include "engine/core/runtime.h"
#include "engine/storage/bundle.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/foundation/prelude.h"

namespace frizo {
namespace {

std::string AssetUrl(const std::filesystem::path& folder, std::string_view fileName) {
    if (Contains(fileName, "://")) {
        return std::string(fileName);
    }
    return std::string(Bundle::kUrlScheme) + (folder / fileName).string();
}

}  // namespace

std::filesystem::path FrizoIOUtil::pathForDocumentsFile(std::string_view fileName) {
    return DataFolder() / fileName;
}

void FrizoIOUtil::writeStringToFile(std::string_view text, std::string_view fileName) {
    // The reader cuts the added line break off again. Text that has line breaks of its own reads
    // back only up to the first.
    WriteFileAtomically(pathForDocumentsFile(fileName), std::string(text) + '\n');
}

std::optional<std::string> FrizoIOUtil::readStringFromFile(std::string_view fileName) {
    const std::optional<std::string> text = ReadFile(pathForDocumentsFile(fileName));
    if (!text) {
        return std::nullopt;
    }
    // Stopping at either character handles both line break styles. Without a break, find_first_of
    // gives npos and substr returns the whole text.
    return text->substr(0, text->find_first_of("\r\n"));
}

// The second parameter is unnamed because the mode has no effect on the result.
std::string FrizoIOUtil::pathForStreamingAssetBundleFile(std::string_view fileName, int) {
    return AssetUrl(Bundle::RootFolder(), fileName);
}

std::string FrizoIOUtil::pathForStreamingAssetStringFile(std::string_view fileName) {
    return AssetUrl(Runtime::Current().ContentDir() / "texts", fileName);
}

}  // namespace frizo
