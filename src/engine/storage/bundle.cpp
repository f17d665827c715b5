/*
 * Finds a folder of assets by name or URL and reads files from it. A Bundle holds just the
 * folder's path, so Read and AssetNames look at the disk anew on each call.
 */
#include "engine/storage/bundle.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace engine {

namespace fs = std::filesystem;

fs::path Bundle::RootFolder() {
    return Runtime::Current().ContentDir() / "bundles";
}

std::optional<Bundle> Bundle::Open(std::string_view nameOrUrl) {
    const bool isUrl = nameOrUrl.starts_with(kUrlScheme);
    const fs::path folder = isUrl ? fs::path(nameOrUrl.substr(kUrlScheme.size())) : RootFolder() / nameOrUrl;
    std::error_code absent;
    if ((!isUrl && !StaysInFolder(nameOrUrl)) || !fs::is_directory(folder, absent)) {
        return std::nullopt;
    }
    return Bundle(folder);
}

std::optional<std::string> Bundle::Read(std::string_view asset) const {
    std::error_code absent;
    if (!StaysInFolder(asset) || !fs::is_regular_file(folder / asset, absent)) {
        return std::nullopt;
    }
    return ReadFile(folder / asset);
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Relative and with forward slashes, such as "maps/cave.txt", which is a form that
            // Read takes.
            names.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
