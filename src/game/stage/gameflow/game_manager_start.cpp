// Opening a stage, and what the app's comings and goings mean for it.
#include "engine/draw/sprite.h"
#include "engine/ui/anchor.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/foundation/tables/episode_table.h"
#include "game/player/user_info_manager.h"
#include "game/server/sync_time_manager.h"
#include "game/stage/board/stage_file.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/ingame_ui/hud/ingame_ui_anchor.h"
#include "game/stage/ingame_ui/hud/star_info.h"
#include "game/stage/ingame_ui/items/item_button.h"

namespace frizo {

using namespace flow;

namespace {

// Takes the game from a chosen stage to a running one and notes when the app is left. Start
// applies the sound settings, lets OpenStage select and read the stage, then builds the board,
// charges for it, opens the HUD and music and records the start. A stage file that is refused ends
// this chain before the board is built or a life is spent. The mode flags set in OpenStage steer
// the later steps: price, saved progress, background and music. Afterwards the focus and quit
// callbacks keep the winning streak's forced-quit mark up to date.
constexpr auto kCheckMateKey = "CHECKMATE";
constexpr auto kTestStageKey = "TEST";

constexpr auto kCheckMateBackground = "checkmate_BG";
constexpr auto kLeagueBackground = "champions league_BG";
constexpr auto kBossBackground = "bg_eventGame_003_a";
constexpr auto kMidBossBackground = "bg_eventGame_002_a";
constexpr auto kBossMapBackground = "bg_bossStage_001";

// In the order of the HUD's buttons, each with the stage whose tutorial introduces it.
struct Item {
    eGoodsType type;
    int tutorialStage;
};

constexpr std::array<Item, 4> kItems = {{{eGoodsType_GAME_HAMMER, 10},
                                         {eGoodsType_GAME_PUNCH, 13},
                                         {eGoodsType_GAME_IRON, 17},
                                         {eGoodsType_GAME_SHUFFLE, 20}}};

constexpr auto kDefaultMusic = "IngameBGM";
// From episode 1 on.
constexpr std::array kEpisodeMusic = {"Intro",       kDefaultMusic, "Comfy",   "Excited",     "Happy",
                                      "Excited",     "Happy",       "Excited", kDefaultMusic, "Comfy",
                                      "Happy",       kDefaultMusic, "Excited", "WinterTheme", "Excited",
                                      kDefaultMusic, "WinterTheme", "Excited", "Comfy"};

// An item's tutorial could not be finished without the item.
bool LacksTutorialItem(int stage) {
    const auto item = std::ranges::find(kItems, stage, &Item::tutorialStage);
    // A stage outside the table lacks nothing. At stage 13 the answer is true if the player owns
    // no eGoodsType_GAME_PUNCH.
    return item != kItems.end() && Player().GoodsInfo.Count(item->type) < 1;
}

}  // namespace

void FrizoGameManager::Awake() {
    TopUI->SetTopUISafeArea();
    TopUI->GetNode().SetActive(true);
}

void FrizoGameManager::Start() {
    // Set before PlayMusic runs further down, so that the player's choice is in force when the
    // music is requested.
    GameSoundManager::enableBGM = Player().SettingInfo.bMusic;
    GameSoundManager::enableSound = Player().SettingInfo.bSound;
    try {
        OpenStage();
    } catch (const StageFileError& refusal) {
        LogError("{}", refusal.what());
        // A stage that cannot be read is treated as won, which lets the player go on; the return
        // keeps them from paying for it.
        OnStageSuccess();
        return;
    }
    BuildStage();
    // The charge follows the building, so the life is taken for a board that stands.
    PayForStage();
    Ui().starInfo->Init();
    Ui().GameStartAni();
    PlayMusic();
    RecordStart();
}

void FrizoGameManager::OpenStage() {
    const auto& boss = Player().BossStageInfo;
    bIsCheckMate = FrizoSaveLocalUtil::GetValue(kCheckMateKey, false);
    bIsBossGame = boss.bIsBossOn;
    bIsMidBossGame = boss.bIsMidBossOn;
    const int testStage = FrizoSaveLocalUtil::GetValue(kTestStageKey, -1);
    // Both requests serve for one start. They are cleared before the stage is opened, so they are
    // used up even if opening it throws.
    FrizoSaveLocalUtil::SaveValue(kCheckMateKey, false);
    FrizoSaveLocalUtil::SaveValue(kTestStageKey, -1);

    const bool isEvent = bIsCheckMate || bIsBossGame;
    // An event has stage number 0, whatever else is requested; then a test stage of 0 or more wins
    // over the player's own. With a test stage of 42 the number is 42, with -1 it comes from
    // PlayersStage.
    const int stage = isEvent ? 0 : testStage >= 0 ? testStage : PlayersStage();
    SetStage(stage);
    // If both modes are set, CheckMate wins over the boss game, as it does in SetBg.
    if (bIsCheckMate) {
        Stage().OpenCheckMate(0);
    } else if (bIsBossGame) {
        Stage().OpenBoss(boss.nPlayStageID);
    } else {
        // nEditStage changes which board is read, not the stage number passed to SetStage. A test
        // stage takes precedence over it.
        Stage().Open(testStage < 0 && nEditStage >= 0 ? nEditStage : stage);
    }
    SetBg(nStageId);
}

int FrizoGameManager::PlayersStage() {
    const auto& league = Player().ChampionsLeagueInfo;
    const int stage =
        league.bIsChampionsLeague ? league.GetNowChampionsLeagueStageIndex() : Player().StageInfo.nLastStageID;
    // A saved or league stage below 1 becomes 1, so this path does not yield the events' number 0.
    return std::max(stage, 1);
}

void FrizoGameManager::BuildStage() {
    const FrizoStageInfo& stage = Board().stageInfo;
    const bool makesRoomForBoss = bIsBossGame && (bIsMidBossGame || stage.bIsBoss);
    objCellRoot->position = {0, makesRoomForBoss ? fBossMoveRootFactor : 0};
    // Blocks and cells hang under separate roots, which must move together or the blocks would be
    // drawn beside their cells.
    objBlockRoot->position = objCellRoot->position;
    bMissionBoard->SetMissionBoard(stage.missionInfo);
    // The tutorial is switched off when its item is missing; the stage itself is still played.
    bIsTutorial = stage.bIsTutorial && !LacksTutorialItem(nStageId);
    Stage().Init();
    Stage().CreateBlock();
    SetTurn(stage.turn);
    // Integer division comes first: 25 moves give 25 / 3 = 8, hence 16 and 8. It reads snTurn, so
    // SetTurn must run before it.
    nShowRecommandTurn = {snTurn / 3 * 2, snTurn / 3};
    for (size_t button = 0; button < kItems.size(); ++button) {
        // The HUD needs at least as many buttons as kItems has entries, since at() throws for one
        // that is absent.
        Ui().btnItem.at(button)->nItemId = kItems[button].type;
    }
}

void FrizoGameManager::PayForStage() {
    FrizoUserInfo& player = Player();
    // Infinite hearts also cover the boss game's own kind of life. When nothing is charged,
    // isLifeSpent is left as it was.
    if (!player.userExpireInfo.isInfiniteHeart && !bIsCheckMate) {
        const eGoodsType life = bIsBossGame ? eGoodsType_EVIL_HEART : eGoodsType_HEART_NOW;
        isLifeSpent = player.GoodsInfo.ConsumeGoods(life, 1, "Game Start");
    }
    // Events, the league and a fallback stage must not overwrite the player's place on the
    // ordinary path.
    if (!bIsCheckMate && !bIsBossGame && !player.ChampionsLeagueInfo.bIsChampionsLeague && !Stage().bIsFallBackStage) {
        player.StageInfo.UpdateStageInfo(nStageId);
        player.StageInfo.SaveLocalStageInfo();
    }
}

void FrizoGameManager::PlayMusic() const {
    // Episodes count from 1 and the list from 0, so episode 3 plays "Comfy". An episode index of 0
    // wraps round to a huge unsigned number and, like episode 20 and beyond, falls to the default
    // music.
    const size_t episode = FrizoUserStageInfo::GetEpisodeIndex(nStageId) - 1;
    const char* const ofEpisode = episode < kEpisodeMusic.size() ? kEpisodeMusic[episode] : kDefaultMusic;
    GameSoundManager::I()->PlayBGM("BGM", HasBoss() && !bIsMidBossGame ? "finalboss" : ofEpisode, 0);
}

void FrizoGameManager::RecordStart() {
    if (!bIsBossGame) {
        Player().dailyMissionInfo.StartStage(nStageId);
    }
    startTime = ServerSyncTimeManager::NowMs();
    FrizoFirebaseManager::LogCustomEvent("InGame", {{"StartTime", startTime}});
    // Synchronised last, after the life, the stage progress and the daily mission have been
    // changed for this start.
    FrizoUserInfoManager::Instance()->SyncData();
}

void FrizoGameManager::SetStage(int stage) {
    nStageId = stage;
    SetBg(stage);
}

// The order of the cases matters. HasBoss is asked before bIsBossGame, so the boss map's picture
// is left for boss games without a boss on the board. An event's stage number 0 never reaches the
// episode table, whose result is used without a null check.
void FrizoGameManager::SetBg(int level) {
    if (bIsCheckMate) {
        uiBG->SetSprite(kCheckMateBackground);
    } else if (HasBoss()) {
        uiBG->SetSprite(bIsMidBossGame ? kMidBossBackground : kBossBackground);
    } else if (bIsBossGame) {
        uiBG->SetSprite(kBossMapBackground);
    } else if (Player().ChampionsLeagueInfo.bIsChampionsLeague) {
        uiBG->SetSprite(kLeagueBackground);
    } else {
        uiBG->SetSprite(Table<FrizoEpisodeTable>().GetEpisodeWithStage(level)->stageBgSpriteName);
    }
    // The scene names no picture, so that none is read before the stage is known: the one chosen is fitted here.
    if (const Handle<Anchor> anchor = uiBG->GetNode().GetComponent<Anchor>()) {
        anchor->Apply();
    }
}

void FrizoGameManager::OnApplicationFocus(bool focused) {
    MarkForcedQuit(!focused);
}

void FrizoGameManager::OnApplicationQuit() {
    MarkForcedQuit(true);
}

void FrizoGameManager::OnApplicationPause(bool paused) {
    // Acts on the return to the app, so the player finds the pause menu and not a running stage.
    if (!paused) {
        Ui().OnPauseButtonDown();
    }
}

// Closing the app in the middle of a stage must not save a winning streak from the loss. Once the stage is won,
// the player may leave.
void FrizoGameManager::MarkForcedQuit(bool quit) const {
    // The app's callbacks do not wait for Start, so the user data may not be there yet. CheckMate
    // and boss games have no part in the streak.
    if (!FrizoUserInfoManager::Instance() || bIsCheckMate || bIsBossGame) {
        return;
    }
    auto& crownRush = Player().CrownRushInfo;
    if (crownRush.GetIsCrown() && crownRush.nCrownRushLevel != 0) {
        // Losing focus sets the mark and regaining it clears the mark again, so it survives just
        // when the player does not come back. It is saved at once, as there may be no later
        // chance.
        crownRush.ForcedQuit = quit && !bIsSuccess;
        crownRush.SaveLocalInfo();
    }
}

}  // namespace frizo
