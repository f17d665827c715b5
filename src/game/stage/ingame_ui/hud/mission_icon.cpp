/*
 * Shows a mission row as a picture and a number, and steps that number towards the row's remaining
 * count. Both Init forms draw through Show; the one that takes an index lets Update read the live
 * row, while the other sets bIsContinue, which stops Update. On reaching zero the check mark
 * replaces the number, unless crabs still threaten a bubble goal.
 */
#include "game/stage/ingame_ui/hud/mission_icon.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/stage/board/board.h"

namespace frizo {
namespace {

constexpr std::string_view kGoalMetSound = "FX/79";
constexpr int kSpritesPerBlockType = 10;

bool IsDrawnInItsColour(eBlockType type) {
    return type == eBlockType_COLOR_BALL || type == eBlockType_COLOR_BOX || type == eBlockType_COLORBULB;
}

}  // namespace

COMPONENT(FrizoMissionIcon) {
    FIELDS(uiIcon, textCount, objCheck, objEffect);
}

std::string FrizoMissionIcon::SpriteNameOf(const Row& row) {
    if (!row.BlockInfo) {
        return EnumName(row.CellInfo.value().subType);
    }
    const FrizoBlockInfo& block = *row.BlockInfo;
    return EnumName(block.type) + (IsDrawnInItsColour(block.type) ? EnumName(block.colorType) : "");
}

int FrizoMissionIcon::GetColorSpriteIndex(eBlockType type, eColorType color) {
    // Ten slots for each type: type 3 with colour 4 gives 34. Colour values have to stay below
    // ten, or two pairs would share an index.
    return color + type * kSpritesPerBlockType;
}

bool FrizoMissionIcon::CheckCrab() {
    return std::ranges::none_of(Board().cellList,
                                [](const auto& cell) { return cell->BlockType() == eBlockType_CRAB; });
}

void FrizoMissionIcon::Init(int index) {
    bIsContinue = false;
    nIndex = index;
    Show(frizoMissionBoard->lMissionBoardInfo.at(index));
}

void FrizoMissionIcon::Init(const Row& row) {
    bIsContinue = true;
    Show(row);
}

void FrizoMissionIcon::Show(const Row& row) {
    ShowDone(false);
    uiIcon->SetSprite(SpriteNameOf(row));
    SetCount(row.snRemainCount);
}

void FrizoMissionIcon::ShowDone(bool done) {
    textCount->GetNode().SetActive(!done);
    if (objCheck) {
        objCheck->SetActive(done);
    }
}

void FrizoMissionIcon::SetCount(int count) {
    nCount = count;
    textCount->SetText(std::to_string(count));
    // A zero leaves the check mark as it is, since Update decides whether the goal is really done.
    if (count > 0) {
        ShowDone(false);
    }
}

void FrizoMissionIcon::ReSetCountToxic(int count) {
    SetCount(count);
    // SetCount brings the number back only for a positive count, so this covers zero. Clearing
    // bIsCheckSound lets the sound play again.
    ShowDone(false);
    bIsCheckSound = false;
}

void FrizoMissionIcon::PlayGetEffect() {
    if (objEffect) {
        objEffect->SetActive(true);
    }
    GetNode().GetComponent<Animator>()->Play("UIpanel_MissionIcon_Get_1-1");
}

void FrizoMissionIcon::PlayAppear() {
    GetNode().GetComponent<Animator>()->Play("UIpanel_MissionIcon_Appear");
}

void FrizoMissionIcon::Update() {
    // A count of zero ends the stepping, so a row that grows again is followed only after a
    // positive count has been set from outside.
    if (bIsContinue || nCount == 0) {
        return;
    }
    const Row& row = frizoMissionBoard->lMissionBoardInfo.at(nIndex);
    if (row.snRemainCount == nCount) {
        return;
    }
    // One step a frame: from 5 to a remaining 2 it shows 4, 3, 2.
    SetCount(nCount + (row.snRemainCount < nCount ? -1 : 1));
    const bool isBubbleGoal = row.CellInfo && row.CellInfo->subType == eSubCellType_BUBBLE;
    // While a crab lives it can blow more bubbles.
    if (nCount != 0 || (isBubbleGoal && !CheckCrab())) {
        return;
    }
    ShowDone(true);
    if (!std::exchange(bIsCheckSound, true)) {
        GameSoundManager::I()->PlaySound(kGoalMetSound);
    }
}

}  // namespace frizo
