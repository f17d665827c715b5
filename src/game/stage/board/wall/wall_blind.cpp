/*
 * Plays out damage to a blind, whose top piece owns the hit points, the covered cells and the list
 * of linked pieces. A hit enters through HitBlind or AllDemageBlind, claims the strip in the stage
 * manager's shared `dCheckWall`, and is queued by DemageBlind. DemageBlindEffect then spends one
 * point behind `bIsEffectBlind`, rolling up the lowest piece or, at zero, ending the wall.
 */
#include "game/stage/board/board.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

constexpr int kSoundRollUp = 119;
constexpr int kSoundGone = 120;

enum BlindDrawing { kRoller, kBrackets, kSlats };

// The test for index 0 comes first, so a strip of one piece counts as the top, not the bottom.
eBlindPos PlaceInStrip(int index, int length) {
    return index == 0 ? eBlindPos_TOP : index == length - 1 ? eBlindPos_BOTTOM : eBlindPos_MID;
}

}  // namespace

void FrizoWall::AddBlind() {
    // The top piece heads its own list. With 3 hit points at y = 2, pieces follow at y = 3
    // (middle) and y = 4 (bottom).
    lBlindLinkWall = {this};
    for (int index = 1; index < wallInfo.nHP; ++index) {
        FrizoWallInfo piece = wallInfo;
        piece.bIsBlindTop = false;
        piece.pCoord.y += index;
        piece.ePosType = PlaceInStrip(index, wallInfo.nHP);
        lBlindLinkWall.push_back(Create(piece));
    }
}

void FrizoWall::ShowBlindPiece() {
    if (wallInfo.bIsBlindTop) {
        wallInfo.ePosType = eBlindPos_TOP;
    }
    const bool isTop = wallInfo.ePosType == eBlindPos_TOP;
    // A lone top piece keeps the top position, so its hit points tell whether it must draw the
    // closing slat.
    const bool isLast = isTop ? wallInfo.nHP == 1 : wallInfo.ePosType == eBlindPos_BOTTOM;
    objTotalBlind->SetActive(true);
    objBlind.at(kRoller)->SetActive(isTop);
    objBlind.at(kBrackets)->SetActive(isTop);
    objBlind.at(kSlats)->SetActive(wallInfo.ePosType != eBlindPos_NONE);
    objBlind.at(kSlats)->GetComponent<Sprite>()->SetSprite(isLast ? "eBlockType_BLIND_4" : "eBlockType_BLIND_3");
}

// False while an earlier hit is still being shown.
bool FrizoWall::TakeBlindTurn(int wallKind) {
    CellSet& pending = FrizoGameStageManager::I()->dCheckWall;
    const auto isPending = [&](const Handle<FrizoWall>& piece) { return pending.contains(piece->wallInfo.pCoord); };
    if (std::ranges::any_of(lBlindLinkWall, isPending)) {
        return false;
    }
    pending.insert(wallInfo.pCoord);
    nDemageType = wallKind;
    return true;
}

void FrizoWall::HitBlind(int wallKind) {
    if (TakeBlindTurn(wallKind)) {
        DemageBlind(this);
    }
}

void FrizoWall::AllDemageBlind() {
    if (TakeBlindTurn(kWallHitOnce)) {
        // The first point is spent at once and the others wait in `nBlindDemage`: with 3 points, 2
        // are left waiting after the loop.
        for (int point = 0; point < nNowHp; ++point) {
            DemageBlind(this);
        }
    }
}

void FrizoWall::DemageBlind(Handle<FrizoWall> wall) {
    if (bIsLiveWall) {
        ++nBlindDemage;
        qBlindWall.push_back(wall);
        DemageBlindEffect();
    }
}

// Shows one point of damage at a time.
void FrizoWall::DemageBlindEffect() {
    if (bIsEffectBlind) {
        return;
    }
    if (nBlindDemage <= 0) {
        ForgetPendingHits();
        return;
    }
    --nBlindDemage;
    --wallInfo.nHP;
    bIsEffectBlind = true;
    // Lifting the mark here lets a new hit in while this one is still shown. With kWallHitOnce the
    // mark stays until no damage is waiting.
    if (nDemageType == kWallHitsAgain) {
        FrizoGameStageManager::I()->dCheckWall.erase(qBlindWall.front()->wallInfo.pCoord);
        qBlindWall.pop_front();
    }
    if (wallInfo.nHP > 0) {
        RollUpBlind();
        return;
    }
    FrizoCell::PlayFX(kFxPlain, 0, kSoundGone, true);
    bIsLiveWall = false;
    Play("MissionObj_66_Blind_top_disappear");
    ReleaseAll();
}

void FrizoWall::ForgetPendingHits() {
    for (const Handle<FrizoWall>& wall : qBlindWall) {
        FrizoGameStageManager::I()->dCheckWall.erase(wall->wallInfo.pCoord);
    }
    qBlindWall.clear();
}

void FrizoWall::RollUpBlind() {
    FrizoCell::PlayFX(kFxPlain, 0, kSoundRollUp, true);
    const Handle<FrizoWall> lowest = lBlindLinkWall.back();
    // The lowest piece leaves the list before the loop, so it plays its own clip instead of the
    // centre one.
    lBlindLinkWall.pop_back();
    for (const Handle<FrizoWall>& piece : lBlindLinkWall) {
        piece->Play(piece == this ? "MissionObj_66_Blind_top_up" : "MissionObj_66_Blind_center_up");
    }
    lowest->bIsLiveWall = false;
    lowest->Play("MissionObj_66_Blind_bot_up");
    const Handle<FrizoCell> uncovered = Board().CellAt(lowest->wallInfo.pCoord);
    std::erase(lInWallCell, uncovered);
    Release(*uncovered);
}

void FrizoWall::ChangeBlindSprite() {
    animator->Rebind();
    for (int index = 0; const Handle<FrizoWall>& piece : lBlindLinkWall) {
        piece->wallInfo.ePosType = PlaceInStrip(index++, std::ssize(lBlindLinkWall));
    }
    ShowBlindPiece();
    bIsEffectBlind = false;
}

void FrizoWall::RemoveBlind() {
    ForgetPendingHits();
    std::erase(FrizoGameManager::I()->lBlind, this);
    GetNode().SetActive(false);
}

}  // namespace frizo
