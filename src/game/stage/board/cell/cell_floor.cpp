#include "game/stage/board/cell/cell.h"

namespace frizo {
namespace {

// The pieces of a cell's floor and rim, in the order of its template's list.
enum eCellLinePos {
    eCellLinePos_TL,
    eCellLinePos_T_1,
    eCellLinePos_T_2,
    eCellLinePos_TR,
    eCellLinePos_L_1,
    eCellLinePos_L_2,
    eCellLinePos_BASE,
    eCellLinePos_R_1,
    eCellLinePos_R_2,
    eCellLinePos_BL,
    eCellLinePos_B_1,
    eCellLinePos_B_2,
    eCellLinePos_BR,
};

// An outer corner shows where the three cells around it are holes.
constexpr std::pair<eCellLinePos, Point> kCorners[] = {
    {eCellLinePos_TL, {-1, -1}}, {eCellLinePos_TR, {1, -1}}, {eCellLinePos_BL, {-1, 1}}, {eCellLinePos_BR, {1, 1}}};

// Half of the rim on one side. Beyond its end the rim runs straight on, turns outwards round the cell, or turns inwards
// along a diagonal neighbour; each has its picture.
struct EdgeHalf {
    eCellLinePos piece;
    Point side;
    Point towards;
    int straight;
    int outerCorner;
    int innerCorner;
    bool innerNeedsNeighbour = false;  // Where two cells only touch at a corner, the other half draws the turn.
};

constexpr EdgeHalf kEdgeHalves[] = {
    {eCellLinePos_T_1, kStepUp, kStepLeft, 10050, 10051, 10600},
    {eCellLinePos_T_2, kStepUp, kStepRight, 10050, 10052, 10500},
    {eCellLinePos_L_1, kStepLeft, kStepUp, 10080, 10081, 10800, true},
    {eCellLinePos_L_2, kStepLeft, kStepDown, 10080, 10082, 10500},
    {eCellLinePos_R_1, kStepRight, kStepUp, 10060, 10061, 10700, true},
    {eCellLinePos_R_2, kStepRight, kStepDown, 10060, 10062, 10600},
    {eCellLinePos_B_1, kStepDown, kStepLeft, 10070, 10072, 10700},
    {eCellLinePos_B_2, kStepDown, kStepRight, 10070, 10071, 10800},
};

// The mask of a hole, by which of its neighbours are real: top, left, right, bottom.
constexpr std::pair<std::array<bool, 4>, eCellMaskType> kHoleMasks[] = {
    {{true, true, true, true}, eCellMaskType_HOLE}, {{true, true, false, false}, eCellMaskType_TL},
    {{true, false, true, false}, eCellMaskType_TR}, {{false, false, true, true}, eCellMaskType_BR},
    {{false, true, false, true}, eCellMaskType_BL}, {{true, true, true, false}, eCellMaskType_TRL},
    {{true, false, true, true}, eCellMaskType_TBR}, {{false, true, true, true}, eCellMaskType_BLR},
    {{true, true, false, true}, eCellMaskType_TBL},
};

}  // namespace

// Asks the stage's records, since the later cells do not exist yet.
bool FrizoCell::IsRealAt(Point offset) const {
    const Point at = pCoord + offset;
    return at.IsOnBoard() && board->stageDisposeInfos[at].frizoCellInfo.type != eCellType_EMPTY;
}

void FrizoCell::SetCellBG() {
    for (const Handle<Sprite>& piece : uiOutLine) {
        piece->GetNode().SetActive(false);
    }
    if (!IsLock()) {
        uiOutLine.at(eCellLinePos_BASE)->GetNode().SetActive(true);
        SetOutLine();
    }
}

void FrizoCell::SetOutLine() {
    for (const auto& [piece, corner] : kCorners) {
        const bool isOuter = !IsRealAt(corner) && !IsRealAt({corner.x, 0}) && !IsRealAt({0, corner.y});
        uiOutLine.at(piece)->GetNode().SetActive(isOuter);
    }
    for (const EdgeHalf& half : kEdgeHalves) {
        const bool neighbour = IsRealAt(half.towards);
        const bool diagonal = IsRealAt(half.side + half.towards);
        if (IsRealAt(half.side) || (diagonal && half.innerNeedsNeighbour && !neighbour)) {
            continue;
        }
        const int picture = diagonal ? half.innerCorner : neighbour ? half.straight : half.outerCorner;
        uiOutLine.at(half.piece)->SetSprite(fmt::format("cell_bg_{}", picture));
        uiOutLine.at(half.piece)->GetNode().SetActive(true);
    }
}

void FrizoCell::SetCellMask() {
    const std::array neighbours{IsRealAt(kStepUp), IsRealAt(kStepLeft), IsRealAt(kStepRight), IsRealAt(kStepDown)};
    const auto hole = std::ranges::find(kHoleMasks, neighbours, [](const auto& row) { return row.first; });
    if (!IsLock()) {
        eMaskType = eCellMaskType_BASE;
    } else if (hole != std::end(kHoleMasks)) {
        eMaskType = hole->second;
    }
    uiCellMask->SetSprite(eMaskType == eCellMaskType_NONE ? SpriteRef() : spMaks.at(eMaskType));
}

}  // namespace frizo
