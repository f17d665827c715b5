// The intro of a stage, and the end sequence of a won one.
#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "game/foundation/pools/game_object_manager.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/player/records/stage_progress.h"
#include "game/stage/board/stage_manager.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/hud/mission_icon.h"
#include "game/stage/ingame_ui/tutorial/tutorial_highlight.h"
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"

namespace frizo {
namespace {

// By episode, from the first.
constexpr std::array kIntroSlots{4, 0, 5, 3, 7, 4, 4, 3, 1, 4, 7, 6, 1, 3, 0, 3,
                                 4, 4, 2, 3, 0, 1, 3, 5, 2, 0, 1, 4, 7, 6, 4, 6};
constexpr int kPlainIntroSlot = 0;
constexpr int kBossIntroSlot = 8;

// By star grade: the second at which a skipped end animation starts.
constexpr std::array kSkipPoints{0.0f, 1.8f, 1.9f, 3.5f};
constexpr Vec2 kFireworkPosition{0, -350};

FrizoUITutorialHighlight& Overlay() {
    return *FrizoTutorialManager::I()->UITutorialHighlight;
}

}  // namespace

// A boss stage comes first, even under check mate; after it, check mate and an episode outside the
// table both give the plain slot. Episode 3 reads kIntroSlots[2], which is 5, while episode 33
// lies past the 32 entries and gives 0. GameStartAni looks the slot up with at(), which throws
// when strStartAniName is too short, so that list needs nine names for the boss slot to work.
int FrizoGameUIManager::IntroSlot(int episode, bool isCheckMate, bool isBoss) {
    if (isBoss) {
        return kBossIntroSlot;
    }
    const bool isListed = episode >= 1 && episode <= std::ssize(kIntroSlots);
    return isListed && !isCheckMate ? kIntroSlots[episode - 1] : kPlainIntroSlot;
}

// Starts the intro and leaves the rest to StartAniComplete. Until then the buttons are shut and
// the goals show as copies on the banner, with the real group hidden.
void FrizoGameUIManager::GameStartAni() {
    const FrizoGameManager& game = *FrizoGameManager::I();
    bIsSKip = false;
    bIsSkip2 = false;
    objEffectMission->SetActive(true);
    objMissionGroup->SetActive(false);
    gameStartMessage->GetNode().SetActive(true);
    SetButtonsTouchable(false);
    const int slot = IntroSlot(FrizoUserStageInfo::GetEpisodeIndex(game.nStageId), game.bIsCheckMate, game.bIsBossGame);
    Play(*gameStartMessage, strStartAniName.at(slot), false, &FrizoGameUIManager::StartAniComplete);
    Overlay().Init();
    if (!game.bIsTutorial) {
        Overlay().FadeWithIntro();
    }
    FrizoGameStageManager::I()->CheckMatchingStateBlock();
}

// Undoes what GameStartAni set up: the buttons open, the banner goes and the real goals replace
// their copies. The characters come in here, so they don't play under the banner.
void FrizoGameUIManager::StartAniComplete() {
    FrizoGameManager& game = *FrizoGameManager::I();
    SetButtonsTouchable(true);
    gameStartMessage->GetNode().SetActive(false);
    game.bIsLoadingStage = true;
    ShowZubly();
    if (game.bIsTutorial) {
        game.CheckBoosterTutorial();
    } else {
        Overlay().EndTutorial();
        game.CheckBooster();
    }
    objMissionGroup->SetActive(true);
    objEffectMission->SetActive(false);
    for (const Handle<FrizoMissionIcon>& icon : lMissionIcon) {
        icon->PlayGetEffect();
    }
    // Both flags must hold. Without ShowBoss, bossCounter stays empty, and the boss methods that
    // use it don't check for that.
    if (game.bIsBossGame && Board().stageInfo.bIsBoss) {
        ShowBoss();
    }
}

void FrizoGameUIManager::GameEndAni(bool bIsSkip) {
    // The grade indexes kSkipPoints and also picks the clip names, so it is held to 0 to 3.
    const int grade = std::clamp<int>(FrizoGameManager::I()->nStarGrade, 0, kSkipPoints.size() - 1);
    // A tap during the animation only moves it on.
    if (!gameEndMSg) {
        StartCelebration(grade);
    }
    // A skipped grade 2 plays ingame_levelclear2 from 1.9 seconds. A second call sets track 0
    // again with a new handler, and the music and firework don't start twice because gameEndMSg is
    // already set.
    const float from = bIsSkip ? kSkipPoints[grade] : 0;
    gameEndMSg->SetAnimation(0, Format("ingame_levelclear{0}", grade), false, from).onComplete =
        Bind([this] { EndAniComplete(); });
}

// Grade 1 has a skeleton of its own; grades 0, 2 and 3 share the other. Setting gameEndMSg is also
// the mark that the celebration has begun, which GameEndAni tests.
void FrizoGameUIManager::StartCelebration(int grade) {
    gameEndMSg = grade == 1 ? gameEndMessageStar1 : gameEndMessageStar23;
    gameEndMSg->GetNode().SetActive(true);
    Overlay().Init();
    if (grade > 0) {
        aniMissionClear->GetNode().SetActive(true);
        aniMissionClear->Play(Format("MissionCompletedText_{0}star", grade));
    }
    GameSoundManager::I()->StopBGM();
    GameSoundManager::I()->PlayBGM("BGM", "IngameLevelClear", 0);
    const std::string name = Format("GameClear_ani_firework_{0}", grade);
    // The firework is decoration: when no object comes back, the sequence goes on without it.
    if (const Handle<Node> firework = GameObjectManager::I()->CreateGameObject("Particle", name)) {
        firework->SetParent(trUiRoot);
        firework->position = kFireworkPosition;
        firework->scale = {1, 1};
        firework->SetActive(true);
    }
}

// GameEndAni reads nStarGrade as it starts, so the remaining score and the success are settled
// before it. Zubly is hidden by hand because this path doesn't wait for the end of the Out clip,
// which hides it otherwise.
void FrizoGameUIManager::SkipClearAni() {
    FrizoGameManager& game = *FrizoGameManager::I();
    game.GetAddScoreLastFrizo();
    game.StageSuccess();
    GameEndAni(true);
    Zubly->GetNode().SetActive(false);
}

// Goes straight to the dialog, possibly before any celebration. Clearing the tracks drops Zubly's
// current clip, whose end could otherwise lead through ZublyComplete to GameEndAni behind the open
// dialog.
void FrizoGameUIManager::SkipClearAni2() {
    Zubly->ClearTracks();
    Zubly->GetNode().SetActive(false);
    EndAniComplete();
}

void FrizoGameUIManager::EndAniComplete() {
    // The end of the animation and SkipClearAni2 can both arrive here; the first one opens the
    // dialog and later ones return.
    if (std::exchange(clearDialogOpened, true)) {
        return;
    }
    // Empty when SkipClearAni2 came before the celebration.
    if (gameEndMSg) {
        gameEndMSg->GetNode().SetActive(false);
    }
    aniMissionClear->GetNode().SetActive(false);
    bIsSKip = true;
    bIsSkip2 = true;
    Overlay().EndTutorial();
    OpenClearDialog();
}

}  // namespace frizo
