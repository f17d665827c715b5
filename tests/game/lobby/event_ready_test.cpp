/*
 * Opens the ready dialogs of the boss, league and checkmate events and checks their texts, marks
 * and what the start button does. Each test sets the player's data before opening a dialog, since
 * the title and marks are read from it, and the loops close the dialog before the next opening.
 * The start buttons are pressed only where a heart or the network is lacking, so no stage is
 * entered.
 */
#include "game/events/event_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/lobby/ready/stage_ready_boss.h"
#include "game/lobby/ready/stage_ready_checkmate.h"
#include "game/lobby/ready/stage_ready_league.h"
#include "game/server/connection_state.h"
#include "outgame_test.h"

namespace frizo {
namespace {

class EventReadyTest : public OutGameTest {
  protected:
    // Dialog has to be the class that belongs to the type, as the result of the cast is
    // dereferenced unchecked.
    template <class Dialog>
    Dialog& Open(eOutGameSubUIType type) {
        return *ui->OpenSubUI(type).As<Dialog>();
    }

    // Also false when a parent is hidden, not just the node itself.
    bool IsShown(const Component& dialog, std::string_view path) const {
        return dialog.GetNode().Find(path)->IsActiveInTree();
    }
};

TEST_F(EventReadyTest, TheBossDialogMarksOnlyTheBossesStagesAndExplainsItselfOnce) {
    FrizoUserBossStageInfo& boss = Player().BossStageInfo;
    for (int stage = 1; stage <= 10; ++stage) {
        boss.nPlayStageID = stage;
        auto& dialog = Open<FrizoStageReadyBoss>(eOutGameSubUIType_Ready_EvilSpider);
        EXPECT_EQ(IsShown(dialog, "BossMark"), stage == 3 || stage == 6 || stage == 10) << stage;
        // Stage 1 is simply the first round of the loop; the lesson depends on having been seen,
        // so the later openings lack it.
        EXPECT_EQ(IsShown(dialog, "BossLesson"), stage == 1) << "Seen at its first opening, before it is closed.";
        EXPECT_EQ(TextOf(dialog, "Ribbon/Title"), "Level " + std::to_string(stage));
        dialog.OnClickClose();
    }
}

TEST_F(EventReadyTest, ABossStageWithoutABossHeartOffersOneAndComesBack) {
    // Spends all boss hearts, so that the start button has to offer one.
    Player().GoodsInfo.ConsumeGoods(eGoodsType_EVIL_HEART, Player().GoodsInfo.Count(eGoodsType_EVIL_HEART));
    Player().BossStageInfo.bIsBossOn = true;
    auto& dialog = Open<FrizoStageReadyBoss>(eOutGameSubUIType_Ready_EvilSpider);
    dialog.OnClickStartBtn();
    EXPECT_TRUE(ui->IsShowing(eOutGamePopUpUIType_EvilSpiderNoEnergyDialog));
    // The dialog is hidden, not closed, and the same one returns when the popup closes.
    EXPECT_FALSE(dialog.GetNode().IsActiveInTree());
    ui->CurPopUpUI->OnClickClose();
    EXPECT_TRUE(dialog.GetNode().IsActiveInTree());

    dialog.OnClickClose();
    EXPECT_FALSE(Player().BossStageInfo.bIsBossOn) << "Closing gives the boss stage up.";
}

TEST_F(EventReadyTest, TheLeagueCountsItsStagesFromOne) {
    for (const int trophies : {0, 7}) {
        Player().ChampionsLeagueInfo.nChampionLeagueLevel = trophies;
        auto& dialog = Open<FrizoStageReadyChampionsLeague>(eOutGameSubUIType_Ready_ChampionsLeague);
        // The trophy count is zero-based: 0 reads as stage 1 and 7 as stage 8.
        EXPECT_EQ(TextOf(dialog, "Ribbon/Title"), "Stage " + std::to_string(trophies + 1));
        dialog.OnClickClose();
    }
}

TEST_F(EventReadyTest, CheckmateShowsItsGoldAndNeedsTheNetwork) {
    auto& dialog = Open<FrizoStageReadyCheckMate>(eOutGameSubUIType_Ready_Checkmate);
    EXPECT_EQ(TextOf(dialog, "Reward/Amount"), "+ 100") << "The usual gold while no checkmate is known.";
    EXPECT_EQ(TextOf(dialog, "Ribbon/Title"), "Level 1");

    FrizoConnectionState::SetAirplaneMode(true);
    dialog.OnClickStartBtn();
    runtime.Step();
    EXPECT_FALSE(ui->CurSubUI);
    // Offline, the start closes the dialog without marking a checkmate as begun; a key never
    // written reads as false too.
    EXPECT_FALSE(FrizoSaveLocalUtil::GetValue(FrizoStageReadyCheckMate::kCheckMateKey, false));
    // Airplane mode is static state and would stay on for later tests.
    FrizoConnectionState::SetAirplaneMode(false);
}

}  // namespace
}  // namespace frizo
