// Twice in a stage, a player who hesitates is shown the item that would help most.
#include "engine/motion/animator.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/player/user_info_manager.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/item_advice.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/gameflow/presentation.h"

namespace frizo {

using namespace flow;

namespace {

constexpr float kIdleSeconds = 3;
constexpr float kPlayedOut = 0.99f;
constexpr auto kAdviceSound = "03-02";

// Pairs the item to advise with the animator clip that shows it. Two states may lead to the same
// pair: 3 and 5 both give the punch, 4 and 6 the iron.
struct Display {
    eGoodsType item;
    std::string_view clip;
};

// By eIngmaeItemRecommandState.
constexpr Display kDisplays[] = {{eGoodsType_NONE, ""},
                                 {eGoodsType_GAME_HAMMER, "Ingame_BestItem_Hammer"},
                                 {eGoodsType_GAME_SHUFFLE, "Ingame_BestItem_ Shuffle"},
                                 {eGoodsType_GAME_PUNCH, "Ingame_BestItem_Punch"},
                                 {eGoodsType_GAME_IRON, "Ingame_BestItem_Iron"},
                                 {eGoodsType_GAME_PUNCH, "Ingame_BestItem_Punch"},
                                 {eGoodsType_GAME_IRON, "Ingame_BestItem_Iron"}};

// The state is the index itself with no range check, so it must lie in 0 to 6, and a new state
// needs its row at the same position.
const Display& DisplayOf(eIngmaeItemRecommandState state) {
    return kDisplays[static_cast<int>(state)];
}

}  // namespace

void FrizoGameManager::ResetRecommendation() {
    fRecommnadItemCheckTime = 0;
    bIsShowRecommandItem = false;
}

void FrizoGameManager::CheckRecommandItemBaseCondition() {
    const bool isAdvisedMove = snTurn == nShowRecommandTurn[0] || snTurn == nShowRecommandTurn[1];
    // Leaving here keeps the time counted so far, so moving objects or another state pause the
    // count instead of restarting it.
    if (!isAdvisedMove || eGameState != eState_USER || bIsSpecial ||
        Player().StageInfo.nLastStageID < kFirstAdvisedLevel || !Stage().IsAllObjectStop()) {
        return;
    }
    fRecommnadItemCheckTime += Time::Delta();
    // Time runs on under an open popup: if the three seconds pass there, the advice can come in
    // the first check after it closes.
    if (fRecommnadItemCheckTime >= kIdleSeconds && nContinueCount == 0 && !bIsShowRecommandItem &&
        !Ui().bIsIngamePopup()) {
        // Set before judging and left set even when no item fits, so the board is judged once
        // until ResetRecommendation.
        bIsShowRecommandItem = true;
        CheckIngameItemRecommand();
    }
}

void FrizoGameManager::CheckIngameItemRecommand() {
    eItemRcommandState = JudgeBestItem(Player().StageInfo.nLastStageID, *bMissionBoard);
    eRcommandItem = DisplayOf(eItemRcommandState).item;
    // A chime with nothing to see would only puzzle the player.
    if (eRcommandItem != eGoodsType_NONE) {
        StartRoutine(PlayIngameRecommandItem());
    }
}

// An item button ends it early by clearing bIsRecomand.
Routine FrizoGameManager::PlayIngameRecommandItem() {
    const Handle<Animator> animator = Ui().aniRecomaandItem;
    bIsRecomand = true;
    Ui().objIngameRecomandItem->SetActive(true);
    GameSoundManager::I()->PlaySound("FX", kAdviceSound);
    animator->Rebind();
    animator->Play(DisplayOf(eItemRcommandState).clip);
    co_await While([this, animator] { return bIsRecomand && animator->NormalisedTime() < kPlayedOut; });
    bIsRecomand = false;
    animator->Rebind();
    Ui().objIngameRecomandItem->SetActive(false);
    // Clears the shown flag as well as the time, so another three idle seconds on the same turn
    // can bring the advice back.
    ResetRecommendation();
}

}  // namespace frizo
