// The folders of src/game stand in layers, and an include runs down a layer or stays inside its folder: one that runs
// up would let a low folder depend on everything above it again. docs/architecture.md draws the same layers.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom up. A folder may include the folders before it.
constexpr std::array kLayers{"foundation", "server", "analytics", "screens", "player",
                             "startup",    "teams",  "events",    "lobby",   "stage"};

constexpr std::string_view kGameInclude = "#include \"game/";

const fs::path kGameSources = fs::path(FRIZO_SOURCE_DIR) / "src" / "game";

// The layer's place, or the number of layers for a folder that has none.
size_t LayerOf(std::string_view folder) {
    return static_cast<size_t>(std::ranges::find(kLayers, folder) - kLayers.begin());
}

// The path under src/game that an include names, as lobby/lobby.h in #include "game/lobby/lobby.h".
std::string IncludedPath(const std::string& line) {
    const std::string path = line.substr(kGameInclude.size());
    return path.substr(0, path.find('"'));
}

std::vector<std::string> UpwardIncludes(const fs::path& file, const std::string& folder) {
    std::vector<std::string> found;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(kGameInclude)) {
            continue;
        }
        const std::string target = IncludedPath(line);
        const std::string targetFolder = target.substr(0, target.find('/'));
        if (targetFolder != folder && LayerOf(targetFolder) >= LayerOf(folder)) {
            found.push_back(fs::relative(file, kGameSources).string() + " -> " + target);
        }
    }
    return found;
}

TEST(Layers, EveryFolderOfTheGameHasItsLayer) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kGameSources)) {
        if (entry.is_directory()) {
            EXPECT_LT(LayerOf(entry.path().filename().string()), kLayers.size())
                << entry.path().filename() << " needs a place among the layers";
        }
    }
}

TEST(Layers, NoIncludeRunsUp) {
    std::vector<std::string> upward;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kGameSources)) {
        const fs::path relative = fs::relative(entry.path(), kGameSources);
        if (entry.is_regular_file() && relative.has_parent_path()) {
            std::ranges::move(UpwardIncludes(entry.path(), relative.begin()->string()), std::back_inserter(upward));
        }
    }
    std::string list;
    for (const std::string& include : upward) {
        list += "\n  " + include;
    }
    EXPECT_TRUE(upward.empty()) << "Includes that run up a layer:" << list;
}

// The test reads a fixture folder the same way, so that a passing run means the reading works.
TEST(Layers, AnUpwardIncludeIsFound) {
    const fs::path folder = fs::temp_directory_path() / "frizo-layers" / "server";
    fs::create_directories(folder);
    const fs::path file = folder / "reaches_up.cpp";
    std::ofstream(file)
        << "#include \"game/foundation/prelude.h\"\n#include \"game/lobby/lobby.h\"\n#include \"game/server/api.h\"\n";
    EXPECT_EQ(UpwardIncludes(file, "server").size(), 1u);
    fs::remove_all(folder.parent_path());
}

}  // namespace
