// Zubly and the two bosses.
#include "engine/motion/skeleton.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/hud/boss_ingame_counter.h"

namespace frizo {
namespace {

// By eInGameZublyState.
constexpr std::array kZublyAnimations{"zubly_comein",  "zubly_idle0{0}", "zubly_combo01",
                                      "zubly_combo02", "zubly_complete", "zubly_fail",
                                      "zubly_fail02",  "zubly_5move",    "zubly_out"};
constexpr int kPlainIdlePercent = 60;
constexpr int kIdleVariants = 3;
constexpr int kBossFailVariants = 2;
constexpr std::string_view kPlainSkin = "normal";

// The seconds from the end of an attack to its slime.
constexpr float kBossSlimeDelay = 0.09f;
constexpr float kMidBossSlimeDelay = 0.42f;

constexpr std::string_view kMidBossShotSound = "FX/132";
constexpr std::string_view kMidBossIdleSound = "FX/133";
constexpr std::string_view kMidBossBeatenSound = "FX/134";
constexpr std::string_view kBossAppearSound = "FX/135";
constexpr std::string_view kBossShotSound = "FX/136";
constexpr std::array kBossIdleSounds{"FX/137_2", "FX/137_1", "FX/137_2"};  // By variant.
constexpr std::string_view kBossBeatenSound = "FX/138";
constexpr std::string_view kBossGloatSound = "FX/139";

void Sound(std::string_view name) {
    GameSoundManager::I()->PlaySound(name);
}

int RollPercent() {
    return Random::Range(0, 100);
}

// Zubly dresses for the player's own episode, whichever stage is played.
std::string ZublySkin(const FrizoGameManager& game) {
    // The boss skin is chosen before check mate is looked at, so a boss stage shows it in either
    // case.
    if (game.bIsBossGame) {
        return "superzubly";
    }
    const int episode = FrizoUserStageInfo::GetEpisodeIndex(Player().StageInfo.nLastStageID);
    // Odd episodes wear the plain skin and even ones their own: episode 5 gives normal, episode 4
    // gives ep4.
    return game.bIsCheckMate || episode % 2 != 0 ? std::string(kPlainSkin) : Format("ep{0}", episode);
}

}  // namespace

// The character clips share track 0, so a new one replaces the one that runs, along with its
// completion. That is how an attack breaks into an idle without the idle's chain going on beside
// it.
void FrizoGameUIManager::Play(Skeleton& skeleton, std::string animation, bool loop, Completion onComplete) {
    skeleton.SetAnimation(0, std::move(animation), loop).onComplete =
        Bind([this, onComplete] { (this->*onComplete)(); });
}

void FrizoGameUIManager::ShowZubly() {
    const std::string skin = ZublySkin(*FrizoGameManager::I());
    Zubly->GetNode().SetActive(true);
    // An episode whose skin isn't in the skeleton falls back to the plain one.
    Zubly->SetSkin(Zubly->HasSkin(skin) ? skin : kPlainSkin);
    InitZubly();
}

void FrizoGameUIManager::InitZubly() {
    SetZublyAni(eInGameZublyState_Income);
}

// The state is stored first because GetZublyAniName reads it, and the speed is set last because it
// belongs to the clip that Play has just made current.
void FrizoGameUIManager::SetZublyAni(eInGameZublyState eState, bool bIsOneShot, bool bIsLoop, float fTime) {
    eZublyState = eState;
    bIsZublyOneShot = bIsOneShot;
    bIsZublyLoop = bIsLoop;
    fAniTime = fTime;
    Play(*Zubly, GetZublyAniName(), bIsLoop, &FrizoGameUIManager::ZublyComplete);
    Zubly->Current()->timeScale = fTime;
}

std::string FrizoGameUIManager::GetZublyAniName() const {
    // A state outside the table gives an empty name instead of a read past its end. The table
    // follows the order of the enum, so a new state needs its entry at the same place.
    if (eZublyState < 0 || eZublyState >= std::ssize(kZublyAnimations)) {
        return {};
    }
    if (eZublyState != eInGameZublyState_Idle) {
        return kZublyAnimations[eZublyState];
    }
    const int roll = RollPercent();
    // A roll below 60 gives idle 1. From 60 up the remainder decides: 70 gives 70 % 3 + 1 = 2 and
    // 71 gives 3, while 72 comes back to 1, so idle 1 is more frequent than the 60 percent alone.
    return Format(kZublyAnimations[eZublyState], roll < kPlainIdlePercent ? 1 : roll % kIdleVariants + 1);
}

// Picks what follows a finished clip. A one-shot such as Income or a combo returns to Idle; any
// other state repeats, and Idle then rolls a new variant. Success leads to Out, and both fail
// states settle in Fail2.
void FrizoGameUIManager::ZublyComplete() {
    eInGameZublyState next = bIsZublyOneShot ? eInGameZublyState_Idle : eZublyState;
    switch (eZublyState) {
        case eInGameZublyState_Success:
            next = eInGameZublyState_Out;
            break;
        case eInGameZublyState_Fail:
        case eInGameZublyState_Fail2:
            next = eInGameZublyState_Fail2;
            break;
        case eInGameZublyState_Out:
            // The end of Zubly's exit is what starts the end animation of a won stage. The return
            // matters: falling through would start another clip on the hidden character.
            GameEndAni(false);
            Zubly->GetNode().SetActive(false);
            return;
        default:
            break;
    }
    // What follows is not a one-shot, so it repeats until SetZublyAni is called from elsewhere.
    // The loop flag and the speed carry over: a combo at 1.5 is followed by an idle at 1.5.
    SetZublyAni(next, false, bIsZublyLoop, fAniTime);
}

void FrizoGameUIManager::ShowBoss() {
    const bool isMidBoss = FrizoGameManager::I()->bIsMidBossGame;
    (isMidBoss ? objMidBoss : objBoss)->SetActive(true);
    // Set before any shot or win, since those use bossCounter without a check.
    bossCounter = isMidBoss ? SlinderCounter : EvilCounter;
    bossCounter->Init();
    if (isMidBoss) {
        SlinderIdle();
    } else {
        Play(*EvilSpider, "appear", false, &FrizoGameUIManager::BossIdleEnd);
        Sound(kBossAppearSound);
    }
}

// Chains to itself, so the boss idles with a fresh roll after each clip until another Play
// replaces it. A roll of 40 gives variant 1, which plays idle2.
void FrizoGameUIManager::BossIdleEnd() {
    const int variant = RollPercent() % kIdleVariants;
    Sound(kBossIdleSounds[variant]);
    Play(*EvilSpider, Format("idle{0}", variant + 1), false, &FrizoGameUIManager::BossIdleEnd);
}

void FrizoGameUIManager::BossShot() {
    Play(*EvilSpider, "attack", false, &FrizoGameUIManager::BossShotEnd);
    Sound(kBossShotSound);
}

// The slime is timed from the end of the attack clip. bIsSommonAni is dropped here and not in
// BossShot, so it covers the whole attack; a clip that is replaced before its end would leave it
// set.
void FrizoGameUIManager::BossShotEnd() {
    FrizoGameManager::I()->DelayedSumonToxic(kBossSlimeDelay);
    bossCounter->ReSetCounter();
    FrizoGameManager::I()->bIsSommonAni = false;
    BossIdleEnd();
}

// Fail and win are the player's, not the boss's: here the boss gloats over a lost stage. The fail
// message waits for the end of the clip, in BossFailEnd.
void FrizoGameUIManager::BossFail() {
    Sound(kBossGloatSound);
    Play(*EvilSpider, Format("fail{0}", RollPercent() % kBossFailVariants + 1), false,
         &FrizoGameUIManager::BossFailEnd);
}

void FrizoGameUIManager::BossFailEnd() {
    FrizoGameManager::I()->SetStep(eStepFail_MSGSHOW);
    FrizoGameManager::I()->bIsSommonAni = false;
    BossIdleEnd();
}

// The boss is beaten. The game's step moves on in BossWinEnd, after the clip.
void FrizoGameUIManager::BossWin() {
    Sound(kBossBeatenSound);
    bossCounter->EndCounter();
    Play(*EvilSpider, "win", false, &FrizoGameUIManager::BossWinEnd);
}

void FrizoGameUIManager::BossWinEnd() {
    // Loops without a handler, so a beaten boss doesn't return to its idles.
    EvilSpider->SetAnimation(0, "win2", true);
    FrizoGameManager::I()->SetStep(eStepSuccess_CHECKTURN);
}

void FrizoGameUIManager::SlinderIdle() {
    Play(*Slinder, "cylinder_1", true, &FrizoGameUIManager::SlinderIdleEnd);
    Sound(kMidBossIdleSound);
}

// The loop keeps running by itself; the handler adds nothing but the sound.
void FrizoGameUIManager::SlinderIdleEnd() {
    Sound(kMidBossIdleSound);
}

void FrizoGameUIManager::MidBossShot() {
    Play(*Slinder, "cylinder_2", false, &FrizoGameUIManager::MidBossShotEnd);
    Sound(kMidBossShotSound);
}

// The same duties as BossShotEnd, with a longer wait before the slime, 0.42 seconds against 0.09.
void FrizoGameUIManager::MidBossShotEnd() {
    bossCounter->ReSetCounter();
    FrizoGameManager::I()->DelayedSumonToxic(kMidBossSlimeDelay);
    FrizoGameManager::I()->bIsSommonAni = false;
    SlinderIdle();
}

void FrizoGameUIManager::MidBossWin() {
    bossCounter->EndCounter();
    Play(*Slinder, "cylinder_3", false, &FrizoGameUIManager::MidBossWinEnd);
    Sound(kMidBossBeatenSound);
}

// As with the big boss, the step waits for the beaten clip, and the loop after it has no handler.
void FrizoGameUIManager::MidBossWinEnd() {
    Slinder->SetAnimation(0, "cylinder_4", true);
    FrizoGameManager::I()->SetStep(eStepSuccess_CHECKTURN);
}

// There is no clip to wait for, so the step changes at once.
void FrizoGameUIManager::MidBossFail() {
    FrizoGameManager::I()->SetStep(eStepFail_MSGSHOW);
}

}  // namespace frizo
