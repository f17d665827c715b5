/*
 * Shows a wall and hides the blocks under it until the wall breaks. Damage lowers wallInfo.nHP,
 * while nNowHp is the number on show, which Update lets run down after it. When the shown number
 * reaches zero and the hit effect is over, Break frees the covered cells and starts the closing
 * animation, and the crash handlers then take the wall out of the game manager's list. Blinds
 * share the covering and releasing but take their damage along a path of their own.
 */
#include "engine/draw/label.h"
#include "game/foundation/const_value.h"
#include "game/stage/board/board.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

constexpr int kSoundDamage = 62;
constexpr int kSoundBreak = 63;
// The row and the column of the ice piece that lies on the anchor cell.
constexpr int kIceAnchorIndex = 7;

// 0 at the start of a span, 2 at its end and 1 in between.
int Third(int value, int first, int last) {
    return value == first ? 0 : value == last ? 2 : 1;
}

}  // namespace

COMPONENT(FrizoWall) {
    FIELDS(box, objEffectInsert, objIceGroup, objIceWallBase, objBase, txtHP);
    FIELDS(objColorRed, objColorYellow, objColorGreen, objColorBlue);
    FIELDS(spGaugeRed, spGaugeYellow, spGaugeGreen, spGaugeBlue);
    FIELDS(objConcreteGroup, objConcreteWall, objConcreteWallColor, txtConcreteHP, objTotalBlind, objBlind);
    HANDLERS(EndGetEffect, CrashWall, CrashConcreteWall, ChangeBlindSprite, RemoveBlind);
}

Handle<FrizoWall> FrizoWall::Create(const FrizoWallInfo& info) {
    // The anchor's cell must exist already, so the board creates its cells before its walls.
    const Vec2 position = Board().CellAt(info.pCoord)->Position();
    const Handle<FrizoWall> wall =
        FrizoGameStageManager::I()->Spawn("Object", "FrizoWall", position)->GetComponent<FrizoWall>();
    wall->Init(info);
    return wall;
}

// Walls are made only while the board is built, so each starts from its template's state.
void FrizoWall::Init(const FrizoWallInfo& info) {
    animator = GetNode().GetComponent<Animator>();
    panel = GetNode().GetComponent<Panel>();
    wallInfo = info;
    nMaxHP = info.nHP;
    nNowHp = info.nHP;
    bIsLiveWall = true;
    switch (info.eType) {
        case eWallType_ICEWALL:
            ShowIce();
            break;
        case eWallType_CONCREREWALL:
            ShowConcrete();
            break;
        case eWallType_BLIND:
            ShowBlindPiece();
            // A blind skips the hit point label and the gathering of cells; CreateWalls sees to
            // the latter once AddBlind has run.
            return;
        default:
            return;
    }
    ShowHP();
    InitInWallBlockCheck();
}

void FrizoWall::ShowIce() {
    objIceGroup->SetActive(true);
    objIceWallBase->SetActive(true);
    const Point first = wallInfo.TopLeft();
    const Point last = wallInfo.BottomRight();
    for (const Point at : wallInfo.CoveredPoints()) {
        // A row lists its pieces outwards from the anchor: first those to the left, then those to the right.
        const int dx = at.x - wallInfo.pCoord.x;
        Node& row = objIceGroup->Child(kIceAnchorIndex + at.y - wallInfo.pCoord.y);
        // Children 0 to 7 run from the anchor to the left, and 8 onwards to the right: dx = -2 is
        // child 2, and dx = 1 is child 8. kMaxIceExtent in the stage file check keeps the index
        // within the template.
        Node& piece = row.Child(dx <= 0 ? -dx : kIceAnchorIndex + dx);
        // Pictures 1 to 9 form a 3 x 3 frame, row by row: the top left corner is 01, an inner
        // piece 1 + 3 + 1 = 05, and the bottom right corner 1 + 6 + 2 = 09.
        const int picture = 1 + 3 * Third(at.y, first.y, last.y) + Third(at.x, first.x, last.x);
        piece.GetComponent<Sprite>()->SetSprite(fmt::format("eBlockType_IceWall_{:02}", picture));
        piece.SetActive(true);
        qIceWall.push_back(piece);
    }

    const Vec2 centre = (Board().CellAt(first)->Position() + Board().CellAt(last)->Position()) / 2;
    // The anchor is seldom the middle of an ice wall, so the base is moved to the centre of the
    // covered cells, relative to the wall's node.
    objBase->position = centre - GetNode().position;
    box->centre = objBase->position;
    box->size = Vec2(last.x - first.x, last.y - first.y) * VALUE::CELL_SIZE;

    // Colour numbers start at 1; a wall with none of the four colours shows no colour object and
    // has no gauge.
    if (const int number = FourColourNumber(wallInfo.eColorType); number > 0) {
        std::array{objColorRed, objColorYellow, objColorGreen, objColorBlue}[number - 1]->SetActive(true);
        spGauge = std::array{spGaugeRed, spGaugeYellow, spGaugeGreen, spGaugeBlue}[number - 1];
    }
}

void FrizoWall::ShowConcrete() {
    objConcreteGroup->SetActive(true);
    if (const int number = FourColourNumber(wallInfo.eColorType); number > 0) {
        objConcreteWallColor.at(number - 1)->SetActive(true);
    }
}

void FrizoWall::ShowHP() {
    const Handle<Label> label = wallInfo.eType == eWallType_ICEWALL ? txtHP : txtConcreteHP;
    label->SetText(nMaxHP > 0 ? std::to_string(nNowHp) : "");
    if (spGauge) {
        // The gauge fills as the wall weakens: 4 of 10 points left give 0.6. The cast prevents an
        // integer division, and a wall without hit points shows a full gauge.
        spGauge->fillAmount = nMaxHP > 0 ? 1 - static_cast<float>(nNowHp) / nMaxHP : 1;
    }
}

// Cells are appended, so this must run once for each wall; a second call would list them twice.
void FrizoWall::InitInWallBlockCheck() {
    for (const Point at : wallInfo.CoveredPoints()) {
        lInWallCell.push_back(Board().CellAt(at));
    }
    Cover();
}

void FrizoWall::Update() {
    if (!bIsLiveWall) {
        return;
    }
    if (wallInfo.eType == eWallType_BLIND) {
        DemageBlindEffect();
    } else if (nMaxHP > 0) {
        CountDown();
    }
    // Covering again each frame catches blocks that have come into the cells since. After a break
    // in this same frame it does nothing, because ReleaseAll has emptied the list.
    Cover();
}

// The shown hit points run down by one a frame.
void FrizoWall::CountDown() {
    // At zero the wall waits while bIsWallGetEffect is set, so that the hit animation is not cut
    // short by the break.
    if (nNowHp <= 0 && !bIsWallGetEffect) {
        Break();
    } else if (nNowHp > std::max(wallInfo.nHP, 0)) {
        --nNowHp;
        // exchange returns the old flag, so the animation starts on the first step of a run only,
        // while the sound plays on each step.
        if (!std::exchange(bIsWallGetEffect, true)) {
            Play(wallInfo.eType == eWallType_ICEWALL ? "MissionObj_55_IceWall_get" : "MissionObj_72_ConcreteWall_get");
        }
        objEffectInsert->SetWorldPosition(AimPosition());
        objEffectInsert->SetActive(true);
        FrizoCell::PlayFX(kFxPlain, 0, kSoundDamage, true);
        ShowHP();
    }
}

void FrizoWall::Cover() {
    for (const Handle<FrizoCell>& cell : lInWallCell) {
        if (FrizoBlockBase* const block = cell->linkBlock.Get()) {
            block->bIsFrontWall = true;
            block->ShowPart(kPartRoot, false);
            block->SetFalls(false);
            cell->ShowFront(false);
        }
    }
}

// What the block shows and whether it falls is worked out afresh from its record, not restored
// from a saved state. The cell's front is shown again even if no block is there.
void FrizoWall::Release(FrizoCell& cell) {
    cell.ShowFront(true);
    if (FrizoBlockBase* const block = cell.linkBlock.Get()) {
        block->bIsFrontWall = false;
        block->ShowPart(kPartRoot, block->blockInfo.DrawsItself());
        block->SetFalls(block->blockInfo.FallsWhenFreed());
    }
}

void FrizoWall::ReleaseAll() {
    for (const Handle<FrizoCell>& cell : std::exchange(lInWallCell, {})) {
        Release(*cell);
    }
}

void FrizoWall::Break() {
    const FrizoGameStageManager& stage = *FrizoGameStageManager::I();
    FrizoGameManager::I()->bIsCrashWall = true;
    // With this cleared, Update returns at once, so the wall breaks only once and no longer covers
    // its cells.
    bIsLiveWall = false;
    bIsBreak = true;
    FrizoCell::PlayFX(kFxPlain, 0, kSoundBreak, true);
    ReleaseAll();
    if (wallInfo.eType == eWallType_CONCREREWALL) {
        objConcreteWall->SetActive(false);
        stage.Spawn("Particle", "missionObj_72_concretewall_break", GetNode().position);
        Play("MissionObj_72_ConcreteWall_full");
        return;
    }
    for (const Handle<Node>& piece : std::exchange(qIceWall, {})) {
        // Spawn wants a place in the block root's space, and the pieces sit deeper in the tree, so
        // their world position is converted. The wall's own node is a child of that root, so
        // concrete passes its position as it is.
        stage.Spawn("Particle", "missionObj_55_icewall_break_2", stage.trBlockRoot->ToLocal(piece->WorldPosition()));
        piece->SetActive(false);
    }
    Play("MissionObj_55_IceWall_full");
}

void FrizoWall::CrashWall() {
    Crash(FrizoGameManager::I()->lIceWall);
}

void FrizoWall::CrashConcreteWall() {
    Crash(FrizoGameManager::I()->lConcreteWall);
}

// Ends what Break began: the game-wide crash flag stays set until this runs. The node is only
// switched off, not destroyed.
void FrizoWall::Crash(std::vector<Handle<FrizoWall>>& walls) {
    bIsBreak = false;
    FrizoGameManager::I()->bIsCrashWall = false;
    std::erase(walls, this);
    GetNode().SetActive(false);
}

// Concrete lies around its anchor, so its node is already the middle; ice aims at the base that
// ShowIce centred.
Vec2 FrizoWall::AimPosition() const {
    return (wallInfo.eType == eWallType_ICEWALL ? *objBase : GetNode()).WorldPosition();
}

void FrizoWall::Play(std::string_view state) {
    animator->SetEnabled(true);
    animator->Rebind();
    animator->Play(state);
}

bool FrizoWall::IsBusy() const {
    if (wallInfo.eType == eWallType_BLIND) {
        return bIsLiveWall && nBlindDemage > 0;
    }
    // Busy spans the time from the last real hit point to the break, while the shown number still
    // runs down. After that bIsLiveWall is false, and the game manager's bIsCrashWall marks the
    // crash.
    return bIsLiveWall && nMaxHP > 0 && wallInfo.nHP <= 0;
}

}  // namespace frizo
