#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace frizo {

// Where the player's documents and the app's own assets lie, and one-line files among the documents. A file that
// cannot be read or written throws engine::StorageError.
class FrizoIOUtil {
  public:
    static std::filesystem::path pathForDocumentsFile(std::string_view fileName);
    // Replaces the file with the text and a line break.
    static void writeStringToFile(std::string_view text, std::string_view fileName);
    // The first line, or nothing when there is no such file.
    static std::optional<std::string> readStringFromFile(std::string_view fileName);

    // "file://" URLs. A name that is a URL already comes back as it is.
    static std::string pathForStreamingAssetBundleFile(std::string_view fileName, int mode = 0);
    static std::string pathForStreamingAssetStringFile(std::string_view fileName);
};

}  // namespace frizo
