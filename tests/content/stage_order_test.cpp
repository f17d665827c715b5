// The order in which the shipped stages teach the game, and the tables that refer to them.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "bake/files.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/tables/champions_league_table.h"
#include "game/foundation/tables/episode_table.h"
#include "game/foundation/tables/item_recommend_table.h"
#include "game/player/records/stage_progress.h"
#include "game/stage/board/stage_file.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

class StageOrder : public EngineTest {
  protected:
    // The episode table sets how far the tests go, so a stage beyond its last episode is not
    // looked at.
    static int LastStage() { return Table<FrizoEpisodeTable>().GetLastStage(); }

    // Reads the baked file directly from the content folder. The name is passed along with the
    // text, since the file's path is not.
    StageFile Read(int stage) const {
        const std::string name = fmt::format("FrizoStage{}.txt", stage);
        return StageFile::Read(name, bake::ReadFile(runtime.ContentDir() / "bundles/frizostage" / name));
    }
};

constexpr std::string_view kPortal = "portal";

// Its obstacles, front layers, walls and portals.
std::set<std::string> KindsIn(const StageFile& stage) {
    // A set, because it matters whether a kind is in the stage, not how often.
    std::set<std::string> kinds;
    for (const FrizoStageDisposeInfo& place : stage.stageDisposeInfos.values) {
        // The entry alone stands for the portal; its exit has another cell type and adds nothing.
        if (place.frizoCellInfo.type == eCellType_WARPIN) {
            kinds.emplace(kPortal);
        }
        // Relies on the order of the enum: block types up to purple are no obstacles and are left
        // out.
        if (place.blockInfo.type > eBlockType_PURPLE) {
            kinds.insert(engine::EnumName(place.blockInfo.type));
        }
        if (place.frizoCellInfo.subType != eSubCellType_None) {
            kinds.insert(engine::EnumName(place.frizoCellInfo.subType));
        }
    }
    for (const FrizoWallInfo& wall : stage.stageInfo.lWallInfo) {
        kinds.insert(engine::EnumName(wall.eType));
    }
    return kinds;
}

// All that a stage can hold. The bake writes every box as a box of layers.
std::set<std::string> EveryKind() {
    // The names must be formed just as in KindsIn, or the comparison between the two would fail.
    std::set<std::string> kinds{std::string(kPortal)};
    for (int type = eBlockType_BALL; type < eBlockType_MAX; ++type) {
        if (type != eBlockType_BOX) {
            kinds.insert(engine::EnumName(static_cast<eBlockType>(type)));
        }
    }
    // Block types follow the enum by themselves, but front layers and walls are listed by hand, so
    // a new one has to be added here to be demanded.
    for (const eSubCellType front : {eSubCellType_BUBBLE, eSubCellType_JAIL, eSubCellType_GOLDCAGE}) {
        kinds.insert(engine::EnumName(front));
    }
    for (const eWallType wall : {eWallType_ICEWALL, eWallType_BLIND, eWallType_CONCREREWALL}) {
        kinds.insert(engine::EnumName(wall));
    }
    return kinds;
}

TEST_F(StageOrder, EachKindArrivesAloneWithALineAndComesBackAmongOthers) {
    // Maps each kind met so far to whether it has come back in a later stage together with another
    // kind.
    std::map<std::string, bool> cameBack;
    for (int number = 1; number <= LastStage(); ++number) {
        SCOPED_TRACE(fmt::format("stage {}", number));
        const StageFile stage = Read(number);
        const std::set<std::string> kinds = KindsIn(stage);
        int arrivals = 0;
        for (const std::string& kind : kinds) {
            // An entry that is already there is left as it is, and isNew is then false. Say A is
            // alone in stages 5 and 8 and stands with B in stage 9: A is entered as false, stays
            // false, then turns true, while B is entered as false.
            const auto [entry, isNew] = cameBack.emplace(kind, false);
            arrivals += isNew;
            entry->second |= !isNew && kinds.size() > 1;
        }
        // A stage with a tutorial may bring in one new kind, and a stage without one may bring in
        // none.
        EXPECT_LE(arrivals, stage.stageInfo.bIsTutorial ? 1 : 0);
        for (const FrizoNewTutorialInfo& step : stage.stageInfo.lTutorialInfo) {
            // A space is taken as the sign that the key led to a real sentence.
            EXPECT_THAT(Localized(Tutorial, step.strMSG), testing::HasSubstr(" ")) << step.strMSG << " has no text";
        }
    }
    EXPECT_THAT(cameBack, testing::Each(testing::Pair(testing::_, true)));
    // The check above sees only kinds that were met; this one finds those that never appear.
    for (const std::string& kind : EveryKind()) {
        EXPECT_TRUE(cameBack.contains(kind)) << kind << " is in no stage";
    }
}

// The player record counts episodes by a rule of its own; the map and the stage's background follow the table.
TEST_F(StageOrder, EachEpisodeHoldsTheStagesThatThePlayerRecordCountsInItAndHasItsOwnLook) {
    std::set<std::string> names;
    std::set<std::string> mapBackgrounds;
    std::set<std::string> stageBackgrounds;
    for (int number = 1; number <= LastStage(); ++number) {
        const Episode* const episode = Table<FrizoEpisodeTable>().GetEpisodeWithStage(number);
        // Stops the test here, since the lines below read through the pointer.
        ASSERT_NE(episode, nullptr);
        EXPECT_EQ(episode->num, FrizoUserStageInfo::GetEpisodeIndex(number)) << number;
        names.insert(episode->EpisodeName);
        mapBackgrounds.insert(episode->bgSpriteName);
        stageBackgrounds.insert(episode->stageBgSpriteName);
    }
    // Sets drop duplicates, so two episodes with the same name or background would leave a set
    // smaller than the number of episodes.
    const size_t episodes = Table<FrizoEpisodeTable>().episodeData.listEpisode.size();
    EXPECT_EQ(names.size(), episodes);
    EXPECT_EQ(mapBackgrounds.size(), episodes);
    EXPECT_EQ(stageBackgrounds.size(), episodes);
}

TEST_F(StageOrder, TheLeagueDealsNoLessonAndNoHardStage) {
    // Whether a stage is a lesson is read from its own file; whether it is hard comes from a
    // separate table.
    for (const int number : Table<ChampionsLeagueTable>().championsLeagueTableData.pool) {
        EXPECT_FALSE(Read(number).stageInfo.bIsTutorial) << number;
        EXPECT_FALSE(Table<FrizoOutGameItemRecommendTable>().GetHardLevelOn(number)) << number;
    }
}

}  // namespace
}  // namespace frizo
