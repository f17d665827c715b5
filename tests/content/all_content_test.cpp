#include "engine/content/markup.h"
#include "engine/motion/clip_player.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using AllContent = EngineTest;

void SurveyHandlers(const Node& tree, HandlerSurvey& survey) {
    for (const Handle<ClipPlayer>& player : tree.GetComponentsInChildren<ClipPlayer>(Inactive::Include)) {
        player->SurveyHandlers(survey);
    }
}

// Building a tree checks its components, fields, paths, handlers, sprites, clips, sounds and text keys.
TEST_F(AllContent, EveryTemplateAndSceneBuildsAndTheirClipsFindTheirHandlers) {
    HandlerSurvey survey;
    for (const std::string& path : Templates::List()) {
        if (const Handle<Node> tree = Templates::Get(path)) {
            SurveyHandlers(*tree, survey);
        }
    }
    for (const auto& file : fs::directory_iterator(runtime.ContentDir() / "scenes")) {
        EXPECT_NO_THROW(SurveyHandlers(*Templates::BuildScene(file.path().stem().string()), survey));
    }
    EXPECT_FALSE(survey.empty());
    for (const auto& [call, found] : survey) {
        EXPECT_TRUE(found) << call << " is no handler of any node that has this clip";
    }
}

// Some sets are named by no template, only by code.
TEST_F(AllContent, EverySetOfClipsReads) {
    const fs::path folder = runtime.ContentDir() / "clips";
    MarkupReader reader({.root = folder});
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        const std::string set = file.path().lexically_relative(folder).replace_extension();
        if (file.path().extension() == ".xml" && reader.RootTag(set) != "template") {
            EXPECT_NO_THROW(ClipSets::Get(set));
        }
    }
}

}  // namespace
}  // namespace engine
