#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named set of assets: the files of one folder below content/bundles.
class Bundle {
  public:
    static constexpr std::string_view kUrlScheme = "file://";

    static std::filesystem::path RootFolder();
    // By its name, or by the "file://" URL of its folder. Nothing when there is no such bundle.
    static std::optional<Bundle> Open(std::string_view nameOrUrl);

    // The asset's bytes. Nothing when the bundle has none of that name; a name cannot lead out of the bundle.
    std::optional<std::string> Read(std::string_view asset) const;
    // Sorted, with their folders.
    std::vector<std::string> AssetNames() const;

  private:
    explicit Bundle(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::filesystem::path folder;
};

}  // namespace engine
