// The CHECK decision, and the SUCCESS and FAIL states with the last bonus and the continue.
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "game/player/user_info_manager.h"
#include "game/stage/effects/block_match.h"
#include "game/stage/effects/changes/create_block_effect.h"
#include "game/stage/effects/changes/last_bonus_effect.h"
#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/ingame_ui/hud/turn_info.h"

namespace frizo {

using namespace flow;

namespace {

constexpr float kSecondsPerBonus = 0.1f;
constexpr float kPauseBeforeFiring = 1;
constexpr float kSuccessMessageSeconds = 0.4f;
constexpr float kFailMessageSeconds = 1;
constexpr float kPauseBeforeFailDialog = 0.5f;

std::vector<eGoodsType> ContinueBoosters(int continues) {
    constexpr auto kRocket = eGoodsType_BOOSTER_FIREWORK;
    constexpr auto kBomb = eGoodsType_BOOSTER_BOMB;
    constexpr auto kBall = eGoodsType_BOOSTER_MIRRORBALL;
    const std::vector<eGoodsType> byContinues[] = {
        {}, {}, {kRocket}, {kRocket, kBomb}, {kRocket, kBomb, kBall}, {kRocket, kRocket, kBomb, kBomb, kBall, kBall}};
    return byContinues[std::min<size_t>(continues, std::size(byContinues) - 1)];
}

}  // namespace

void FrizoGameManager::UpdateCheckClear() {
    nTempRemainTurn = snTurn;
    if (IsMissionClear()) {
        Win();
    } else if (snTurn == 0) {
        if (IsBoardAtRest()) {
            Lose();
        }
    } else if (!FrizoObjectBase::isBubble) {
        // The result check, later in this frame, fails a dead board and shuffles one without a move.
        SetState(eState_USER);
    }
}

bool FrizoGameManager::CheckNotContinueGame() const {
    return Stage().IsDeadBoard();
}

void FrizoGameManager::Win() {
    SetState(eState_SUCCESS);
    if (!std::exchange(isLifeSpent, false)) {
        return;
    }
    FrizoGoods& wallet = Player().GoodsInfo;
    if (bIsBossGame) {
        wallet.EvilHeartCharge(1);
    } else if (!wallet.IsHeartMax()) {
        wallet.HeartCharge(1, false);
    }
}

void FrizoGameManager::Lose() {
    SetState(eState_FAIL);
    Ui().SetZublyAni(eInGameZublyState_Fail);
}

// A touch skips the last bonus, and the next its short celebration. A finger kept down counts in every frame, so the
// player who holds it through the end of a stage reaches the clear dialog two frames later.
void FrizoGameManager::UpdateSuccess() {
    FrizoGameUIManager& ui = Ui();
    if (ui.bIsSKip) {
        if (Input::PointerHeld() && !std::exchange(ui.bIsSkip2, true)) {
            ui.SkipClearAni2();
        }
    } else if (Input::PointerHeld()) {
        ui.bIsSKip = true;
        ui.SkipClearAni();
    } else {
        UpdateSuccessStep();
    }
}

void FrizoGameManager::UpdateSuccessStep() {
    switch (eSuccessStep) {
        case eStepSuccess_BOSSRUN:
            if (IsBoardAtRest()) {
                SendBossOff();
            }
            break;
        case eStepSuccess_CHECKTURN:
            if (!AreSpecialsRunning() && IsBoardStill()) {
                snTurn > 0 ? DoCreateLastFrizo() : DoLastFrizoRemain();
            }
            break;
        case eStepSuccess_MSGSHOW:
            if (fStepTime >= kSuccessMessageSeconds && FrizoCreateBlockEffect::nTotalCount() == 0) {
                SetStep(eStepSuccess_MSGEND);
            }
            break;
        case eStepSuccess_MSGEND:
            SetStep(eStepSuccess_NEXT);
            break;
        case eStepSuccess_NEXT:
            SetStep(eStepSuccess_NONE);
            StageSuccess();
            break;
        default:
            break;
    }
}

void FrizoGameManager::SendBossOff() {
    if (!HasBoss()) {
        SetStep(eStepSuccess_CHECKTURN);
        return;
    }
    SetStep(kStepAwaitsAnimation);
    bIsMidBossGame ? Ui().MidBossWin() : Ui().BossWin();
}

void FrizoGameManager::DoCreateLastFrizo() {
    Stage().dCheckOverlapSoundSpecail.clear();
    SetStep(eStepSuccess_CREATELASTFRIZO);
    StartRoutine(CreateLastFrizo());
}

// Each move that is left flies from the counter to a block and makes it a rocket.
Routine FrizoGameManager::CreateLastFrizo() {
    while (snTurn > 0 && !Ui().bIsSKip) {
        const bool findsBlock = Board().bIsLastCreate();
        if (findsBlock) {
            const Vec2 counter = Ui().turnInfo->turnLabel->GetNode().WorldPosition();
            const Handle<Node> projectile = ShowPooled("Particle", "Particle_BonusBooster_Projectile", trRoot, counter);
            projectile->scale = {};
            projectile->GetComponent<FrizoCreateLastFrizoEffect>()->Init(AllCells()[GetLastFrizoCreateIndex()]);
        }
        AddScore(kScorePerMoveLeft);
        SetTurn(snTurn - 1);
        if (findsBlock) {
            co_await Seconds(kSecondsPerBonus);
        }
    }
    co_await Seconds(kPauseBeforeFiring);
    SetStep(eStepSuccess_LASTFRIZO);
    co_await LastFrizo();
}

int FrizoGameManager::GetLastFrizoCreateIndex() const {
    const CellList candidates = CellsWhere([](Handle<FrizoCell> cell) { return IsPlain(BlockIn(cell)); });
    return IndexOf(*Random::Pick(candidates));
}

Routine FrizoGameManager::LastFrizo() {
    co_await FireSpecials(true);
    DoLastFrizoRemain();
}

void FrizoGameManager::DoLastFrizoRemain() {
    Stage().dCheckOverlapSoundSpecail.clear();
    SetStep(eStepSuccess_LASTFRIZOREMAIN);
    StartRoutine(LastFrizoRemain());
}

Routine FrizoGameManager::LastFrizoRemain() {
    co_await FireSpecials(false);
    SetStep(eStepSuccess_NEXT);
}

// One after another, until the board is still again or the player skips.
Routine FrizoGameManager::FireSpecials(bool bonusOnly) {
    bool shakes = bonusOnly;
    for (const Handle<FrizoCell> cell : AllCells()) {
        if (Ui().bIsSKip) {
            co_return;
        }
        const FrizoBlockBase* const block = BlockIn(cell);
        if (!HasSpecial(block) || (bonusOnly && !block->blockInfo.bIsLast)) {
            continue;
        }
        if (std::exchange(shakes, false)) {
            Shake(eRootShake_FIRE);
        }
        cell->linkBlock.As<FrizoBlockMatch>()->Remove(false, false);
        co_await Seconds(kSecondsPerBonus);
    }
    co_await Until([] { return Ui().bIsSKip || FrizoBlockSpecialEffectBase::nTotalCount() == 0; });
    ReleaseAllDrops();
    co_await NextFrame();
    co_await Until([] { return Ui().bIsSKip || Stage().IsAllObjectStop(); });
}

// A step that only hands over goes on in the same frame, so that the offer opens when its two waits are over.
void FrizoGameManager::UpdateFail() {
    switch (eFailStep) {
        case eStepFail_BOSS:
            if (HasBoss() && !bIsMidBossGame) {
                SetStep(kStepAwaitsAnimation);
                Ui().BossFail();
                break;
            }
            SetStep(eStepFail_MSGSHOW);
            [[fallthrough]];
        case eStepFail_MSGSHOW:
            if (!HasStepLasted(kFailMessageSeconds)) {
                break;
            }
            SetStep(eStepFail_MSGEND);
            [[fallthrough]];
        case eStepFail_MSGEND:
            SetStep(eStepFail_NEXT);
            [[fallthrough]];
        case eStepFail_NEXT:
            if (HasStepLasted(kPauseBeforeFailDialog)) {
                OpenFailDialog();
            }
            break;
        default:
            break;
    }
}

// More moves would not help a dead board, so it gets no offer.
void FrizoGameManager::OpenFailDialog() {
    if (CheckNotContinueGame()) {
        SetStep(kStepFailDialog);
        bIsCheckMate ? Ui().OnFailCheckMate() : Ui().OnFail();
    } else {
        SetStep(eStepFail_MSGSHOWING);
        StageFail();
    }
}

void FrizoGameManager::CheckContinue() {
    qBoosterType.clear();
    qBoosterMakeType.clear();
    for (const eGoodsType booster : ContinueBoosters(nContinueCount)) {
        qBoosterType.push_back({booster, false});
    }
    SetStep(eStepWait_NEXT);
}

}  // namespace frizo
