#include "engine/content/markup.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using AllContent = EngineTest;

// Building a tree checks its components, fields, paths, handlers, sprites, clips and text keys.
TEST_F(AllContent, EveryTemplateBuilds) {
    for (const std::string& path : Templates::List()) {
        EXPECT_TRUE(Templates::Find(path)) << path;
    }
}

TEST_F(AllContent, EverySceneBuilds) {
    for (const auto& file : std::filesystem::directory_iterator(runtime.ContentDir() / "scenes")) {
        EXPECT_NO_THROW(Templates::BuildScene(file.path().stem().string()));
    }
}

}  // namespace
}  // namespace engine
