/*
 * Decides what follows when an object's animation clip ends or reaches its middle event.
 * EndAnimation passes the finished clip's name to a handler picked by block type, then completes a
 * booster summon if one is waiting. The crab's bubbles take three steps within one clip:
 * CrabBubble draws them and raises the shared isBubble flag, MidAnimation turns the listed cells
 * into real bubbles and raises the goal, and the clip's end removes the crab and lowers the flag.
 * CrabBubble has to run before MidAnimation, which empties the list of cells that both read.
 */
#include "game/stage/board/board.h"
#include "game/stage/effects/changes/booster_make_effect.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/ingame_ui/hud/mission_icon.h"

namespace frizo {
namespace {

constexpr std::string_view kCrabBlows = "MissionObj_50_Crab_bubble";
constexpr int kSoundCrabBubbles = 53;
constexpr int kCrabSoundType = 100 + eBlockType_CRAB;
// The middle of the crab's 3 x 3 bubbles.
constexpr int kPartOwnBubble = 8;
constexpr int kBubblesEachSide = 4;

void EndSodaClip(FrizoBlockBase& bottle, std::string_view ended) {
    // Indexed by the value of eSodaType, so the entries must stay in the order of that enum.
    // Colour 2 with side 1 gives "MissionObj_soda_2_top_burst".
    constexpr std::string_view kSides[] = {"", "top", "right", "left"};
    if (ended == "MissionObj_soda_burst") {
        bottle.Remove();
    } else if (ended.ends_with("_gather")) {
        bottle.CheckSoda();
    } else if (ended.ends_with("_full")) {
        const FrizoBlockInfo& info = bottle.blockInfo;
        bottle.PlayAnimation(
            fmt::format("MissionObj_soda_{}_{}_burst", FourColourNumber(info.colorType), kSides[info.eSodaType]), 0,
            false, true);
    }
}

// A maker that has thrown something looks again whether it is still needed.
void EndMakerClip(FrizoBlockBase& maker, std::string_view ended) {
    // The gun's clip is matched by its beginning, so any ending after "fire" counts; the other two
    // names must match whole.
    if (ended.starts_with("MissionObj_42_BubbleGun_fire") || ended == "MissionObj_47_BallBag_Jump" ||
        ended == "MissionObj_57_ClawCrane_play") {
        maker.bIsEndAnimation = false;
        FrizoGameStageManager::I()->CheckFish();
    }
}

// Takes the blocks without a case of their own in EndKindClip. The two clips form a pair: the
// first hides the block and marks it as shuffling, the second lets it wait for play again. Other
// clips change nothing.
void EndColourClip(FrizoBlockBase& block, std::string_view ended) {
    if (ended == "Block_Disappear") {
        block.ShowPart(kPartRoot, false);
        block.SetState(eBlockState_SHUFFLE);
    } else if (ended == "Block_Appear") {
        block.SetState(eBlockState_WAIT);
    }
}

// Most cases act at the end of whichever clip the block played. Only the makers, the soda bottle,
// the crab and the default case look at the name.
void EndKindClip(FrizoBlockBase& block, std::string_view ended) {
    const FrizoBlockInfo& info = block.blockInfo;
    switch (info.type) {
        case eBlockType_BUBBLE_GUM:
        case eBlockType_TOXIC_SLIME:
            // The -1 stands in for no hit points, as the picture of these two kinds ignores the
            // number. The call is made for its other effect, showing the root part and hiding the
            // overlay.
            block.SetSprite(eSpriteType_NONE, -1);
            block.ReBindAni();
            block.PartNode(kPartOverlay).position = {};
            break;
        case eBlockType_SNAILBRO:
            block.ReBindAni();
            break;
        case eBlockType_SAFE:
        case eBlockType_MONEY_JAR:
            block.SetSprite(eSpriteType_NONE, info.nHP);
            break;
        case eBlockType_BUBBLE_GUN:
        case eBlockType_BALL_BASKET:
        case eBlockType_CLAWCRANE:
            EndMakerClip(block, ended);
            break;
        case eBlockType_CRAZYCOW:
            block.PlayAnimation(block.CowClip(fmt::format("{}_idle", info.nHP)), 0, false, true);
            break;
        case eBlockType_SODA_BOTTLE:
            EndSodaClip(block, ended);
            break;
        case eBlockType_CRAB:
            if (ended == kCrabBlows) {
                // The flag is static, so it is shared by all objects and stays raised until this
                // clip ends.
                block.Remove();
                FrizoObjectBase::isBubble = false;
            }
            break;
        case eBlockType_DINOEGG:
            if (info.nHP == 1) {
                block.PlayAnimation("MissionObj_49_DinoEgg_3", 0, false, true);
            }
            break;
        default:
            EndColourClip(block, ended);
    }
}

// The goal asks for every bubble that there is or has been.
void RaiseBubbleGoal() {
    FrizoBoardInfo& board = Board();
    FrizoGameManager& game = *FrizoGameManager::I();
    const auto frontOf = [](const Handle<FrizoCell>& cell) { return cell->cellInfo.subType; };
    // Bubbles standing now plus those already collected: 5 on the board and 3 collected make 8.
    // The sum is counted afresh, so repeating the call for an unchanged board gives the same goal.
    const int total = std::ranges::count(board.cellList, eSubCellType_BUBBLE, frontOf) +
                      std::ranges::count(board.lFrizoCell, eSubCellType_BUBBLE);
    for (FrizoMissionInfo::CellData& goal : board.stageInfo.missionInfo.lCellData) {
        if (goal.Info.subType == eSubCellType_BUBBLE) {
            goal.snCount = total;
        }
    }
    game.CheckMission(eSubCellType_BUBBLE);
    if (const auto* const row = game.bMissionBoard->FindRow(eSubCellType_BUBBLE)) {
        row->missionIcon->SetCount(row->snRemainCount);
    }
}

}  // namespace

void FrizoObjectBase::EndAnimation() {
    // A copy, so that the handlers and the test below keep the finished clip's name even if a
    // handler starts another clip.
    const std::string ended = strLastPlayedAniName;
    if (const Handle<FrizoBlockBase> block = LinkedBlock()) {
        EndKindClip(*block, ended);
    }
    auto& summons = FrizoGameManager::I()->qBoosterMakeType;
    if (ended == "IngameItem_summon" && !summons.empty()) {
        const Handle<FrizoBlockBoosterMakeEffect> summon = summons.front();
        // Taken off the queue before EndEffect runs, so one finished clip completes one summon,
        // the oldest, and it cannot be found in the queue again.
        summons.pop_front();
        summon->EndEffect();
    }
}

void FrizoObjectBase::CrabBubble() {
    isBubble = true;
    // Clears parts 4 to 12, so that bubbles from an earlier blow do not stay visible.
    for (int part = kPartOwnBubble - kBubblesEachSide; part <= kPartOwnBubble + kBubblesEachSide; ++part) {
        SetPartSprite(part, "");
    }
    for (const Handle<FrizoCell>& cell : lCrabBubbleMake) {
        // Only the direction counts, not the distance. A cell two columns right and one row up
        // gives dx 1 and dy -1, which is part 8 - 3 + 1 = 6, the top right of the nine.
        const int dx = std::clamp(cell->pCoord.x - cLink->pCoord.x, -1, 1);
        const int dy = std::clamp(cell->pCoord.y - cLink->pCoord.y, -1, 1);
        SetPartSprite(kPartOwnBubble + 3 * dy + dx, "eSubCellType_BUBBLE");
    }
    FrizoCell::PlayFX(kFxPlain, kCrabSoundType, kSoundCrabBubbles, true);
}

void FrizoObjectBase::MidAnimation() {
    if (strLastPlayedAniName != kCrabBlows) {
        return;
    }
    bIsGravity = true;
    cLink->DisableDrop();
    // The list is emptied before the loop starts, so a second middle event in the same clip finds
    // nothing to do.
    for (const Handle<FrizoCell>& cell : std::exchange(lCrabBubbleMake, {})) {
        // Erasing succeeds only the first time for a name, so a cell that is listed twice, or by
        // two crabs, gets one bubble and raises the goal once.
        if (FrizoGameManager::I()->dMakeBubble.erase(cell->strCellName) > 0) {
            cell->BlowBubble();
            RaiseBubbleGoal();
        }
    }
}

}  // namespace frizo
