// Every few moves a boss turns some colour blocks into toxic slime.
#include "engine/motion/animator.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/gameflow/rules/spreading.h"
#include "game/stage/ingame_ui/hud/mission_icon.h"

namespace frizo {

using namespace flow;

namespace {

// How far into its attack each of them lets the slime fly.
constexpr float kMidBossLeadSeconds = 0.81f;
constexpr float kBossLeadSeconds = 2.31f;
constexpr float kPauseAfterSummon = 0.5f;
// Used both as the pooled object's name and as the clip name in ToxicEffect, so the two must
// match.
constexpr auto kSplash = "missionObj_69_toxicSlime_target";
constexpr int kSplashSound = 159;

}  // namespace

// Most stages of the boss map have no boss in them.
bool FrizoGameManager::HasBoss() const {
    return bIsBossGame && Board().stageInfo.bIsBoss;
}

// The two steps cover an attack that is due but not yet announced; the flag covers it from
// AnnounceBossAttack until DelayedSumonToxicAfter, whatever the state.
bool FrizoGameManager::IsBossAttackPending() const {
    const bool isDue = eUserStep == eStepUser_BOSSCHECK || eUserStep == eStepUser_BOSSWAIT;
    return isBossAttacking || (eGameState == eState_USER && isDue);
}

// A win is checked before the attack, and with no moves left the boss does not attack. An interval
// of 0 with 4 moves left leads to eStepUser_BOSSWAIT, with 0 moves left to eStepUser_WAIT.
void FrizoGameManager::CheckBossPhase() {
    if (IsMissionClear()) {
        SetState(eState_CHECK);
    } else if (nBossRemainIntervalTurn > 0 || snTurn == 0) {
        SetStep(eStepUser_WAIT);
    } else {
        bIsSommonAni = true;
        SetStep(eStepUser_BOSSWAIT);
    }
}

void FrizoGameManager::AnnounceBossAttack() {
    isBossAttacking = true;
    Ui().objBossAttackText->SetActive(true);
    Invoke(fBossAttackDelay, [this] { BossAttack(); });
    SetStep(eStepUser_BOSSPHASE);
}

void FrizoGameManager::BossAttack() {
    // An item that was still in flight may have won the stage meanwhile.
    if (eGameState == eState_SUCCESS) {
        return;
    }
    bIsMidBossGame ? Ui().MidBossShot() : Ui().BossShot();
    Invoke(bIsMidBossGame ? kMidBossLeadSeconds : kBossLeadSeconds, [this] { ToxicEffect(); });
}

void FrizoGameManager::ToxicEffect() {
    const Handle<Node> splash = ShowPooled("Particle", kSplash, trRoot, trRoot->WorldPosition());
    if (const Handle<Animator> animator = splash->GetComponent<Animator>()) {
        animator->Play(kSplash);
    }
    PlayEffectSound(kSplashSound);
}

void FrizoGameManager::DelayedSumonToxic(float fTime) {
    Invoke(fTime, [this] { SummonToxic(); });
}

void FrizoGameManager::SummonToxic() {
    const FrizoStageInfo& stage = Board().stageInfo;
    CellList victims = CellsWhere([](Handle<FrizoCell> cell) { return IsColour(BlockIn(cell)); });
    Random::Shuffle(victims);
    // The list is shuffled first, so cutting it keeps a random choice. The clamp stops resize from
    // growing the list with empty handles: a count of 5 with 3 colour blocks gives 3.
    victims.resize(std::clamp(stage.nBossSummonCount, 0, static_cast<int>(victims.size())));
    for (const Handle<FrizoCell> cell : victims) {
        TurnIntoSlime(*cell->linkBlock);
    }
    nBossRemainIntervalTurn = stage.nBossIntervalTurn;
    // A negative result leaves the icon as it is, and the row is then not looked up.
    if (const int left = RaiseGoalToAll(eBlockType_TOXIC_SLIME); left >= 0) {
        bMissionBoard->FindRow(eBlockType_TOXIC_SLIME)->missionIcon->ReSetCountToxic(left);
    }
    // isBossAttacking stays set through this pause, so IsBossAttackPending keeps answering true.
    Invoke(kPauseAfterSummon, [this] { DelayedSumonToxicAfter(); });
}

void FrizoGameManager::DelayedSumonToxicAfter() {
    isBossAttacking = false;
    // The stage may have left eState_USER during the pause; its step is then left alone.
    if (eGameState == eState_USER) {
        SetStep(eStepUser_WAIT);
    }
}

}  // namespace frizo
