/*
 * Loads the shipped content in bulk, so that a broken file fails here even if no other test opens
 * it. Templates and scenes are built as trees, and one survey gathers the handlers that their
 * clips call. Sets of clips are read straight from their folder, and the screen types of the
 * out-game are matched against the templates that the resource manager finds.
 */
#include "engine/content/markup.h"
#include "engine/motion/clip_player.h"
#include "game/foundation/resources/resource_manager.h"
#include "game/foundation/ui_types.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using AllContent = EngineTest;

// Adds to the survey it is given, so one survey can span many trees. Inactive nodes are included
// because a part that starts hidden may have clips as well.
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
    // An empty survey would let the loop below pass without having checked anything.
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
        // A set is named by its path below the folder without the extension: a/b.xml is "a/b".
        const std::string set = file.path().lexically_relative(folder).replace_extension();
        // Files with a template at their root are not sets and are passed over. The extension is
        // checked first, so the reader is asked only about XML files.
        if (file.path().extension() == ".xml" && reader.RootTag(set) != "template") {
            EXPECT_NO_THROW(ClipSets::Get(set));
        }
    }
}

// The screens that no feature of the game opens have no template: the special shop's offers all show in the dollar
// shop, and the boss's map is a main screen.
constexpr std::string_view kScreensThatNothingOpens[] = {
    "eOutGamePopUpUIType_SpecialShopHour",
    "eOutGamePopUpUIType_SpecialShopDaily",
    "eOutGamePopUpUIType_SpecialShopWeekend",
    "eOutGamePopUpUIType_EvilSpider",
};

// Gives the names instead of a count, so that a failed test prints which screens are missing. The
// _None and _Max values are markers, not screens. Callers must name Type, since it cannot be
// deduced from a lambda passed as a std::function.
template <class Type>
std::vector<std::string> ScreensWithoutTemplate(const std::function<Handle<Node>(Type)>& find) {
    std::vector<std::string> missing;
    for (const Type type : EnumValues<Type>()) {
        const std::string name = EnumName(type);
        const bool isReal = !name.ends_with("_None") && !name.ends_with("_Max");
        if (isReal && !find(type) && std::ranges::count(kScreensThatNothingOpens, name) == 0) {
            missing.push_back(name);
        }
    }
    return missing;
}

TEST_F(AllContent, EveryScreenOfTheOutGameHasItsTemplate) {
    using frizo::FrizoResourceManager;
    constexpr std::string_view kFolder = "QIR/Prefabs/OutgameUI/";
    const auto byName = [kFolder](auto type) {
        return FrizoResourceManager::LoadUIPrefab(std::string(kFolder) + EnumName(type));
    };
    EXPECT_THAT(ScreensWithoutTemplate<frizo::eOutGameMainUIType>(byName), testing::IsEmpty());
    EXPECT_THAT(ScreensWithoutTemplate<frizo::eOutGameSubUIType>(byName), testing::IsEmpty());
    // Pop-ups have a loader of their own, which takes the folder and the type instead of a
    // finished path.
    EXPECT_THAT(ScreensWithoutTemplate<frizo::eOutGamePopUpUIType>(
                    [kFolder](auto type) { return FrizoResourceManager::LoadPopUpPrefab(kFolder, type); }),
                testing::IsEmpty());
}

}  // namespace
}  // namespace engine
