// The order in which the shipped stages teach the game, and the tables that refer to them.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "bake/files.h"
#include "game/board/stage_file.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/tables/champions_league_table.h"
#include "game/foundation/tables/episode_table.h"
#include "game/foundation/tables/item_recommend_table.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

class StageOrder : public EngineTest {
  protected:
    static int LastStage() { return Table<FrizoEpisodeTable>().GetLastStage(); }

    StageFile Read(int stage) const {
        const std::string name = fmt::format("FrizoStage{}.txt", stage);
        return StageFile::Read(name, bake::ReadFile(runtime.ContentDir() / "bundles/frizostage" / name));
    }
};

// Its obstacles, front layers and walls.
std::set<std::string> KindsIn(const StageFile& stage) {
    std::set<std::string> kinds;
    for (const FrizoStageDisposeInfo& place : stage.stageDisposeInfos.values) {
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

TEST_F(StageOrder, EachKindArrivesAloneWithALineAndComesBackAmongOthers) {
    std::map<std::string, bool> cameBack;
    for (int number = 1; number <= LastStage(); ++number) {
        SCOPED_TRACE(fmt::format("stage {}", number));
        const StageFile stage = Read(number);
        const std::set<std::string> kinds = KindsIn(stage);
        int arrivals = 0;
        for (const std::string& kind : kinds) {
            const auto [entry, isNew] = cameBack.emplace(kind, false);
            arrivals += isNew;
            entry->second |= !isNew && kinds.size() > 1;
        }
        EXPECT_LE(arrivals, stage.stageInfo.bIsTutorial ? 1 : 0);
        for (const FrizoNewTutorialInfo& step : stage.stageInfo.lTutorialInfo) {
            EXPECT_THAT(Localized(Tutorial, step.strMSG), testing::HasSubstr(" ")) << step.strMSG << " has no text";
        }
    }
    EXPECT_THAT(cameBack, testing::Each(testing::Pair(testing::_, true)));
}

TEST_F(StageOrder, TheLeagueDealsNoLessonAndNoHardStage) {
    for (const int number : Table<ChampionsLeagueTable>().championsLeagueTableData.pool) {
        EXPECT_FALSE(Read(number).stageInfo.bIsTutorial) << number;
        EXPECT_FALSE(Table<FrizoOutGameItemRecommendTable>().GetHardLevelOn(number)) << number;
    }
}

}  // namespace
}  // namespace frizo
