/*
 * Grows slime or gum by one cell at a time. Spread lists the cells that sources can reach, picks
 * one at random, and either covers the block there or fills the empty cell; the growth is then
 * animated from a neighbour and the goal raised. TurnIntoSlime skips the search and converts a
 * given block, through the same conversion that covering uses.
 */
#include "game/stage/gameflow/rules/spreading.h"

#include "engine/draw/sprite.h"
#include "game/foundation/const_value.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo::flow {
namespace {

constexpr int kGumSound = 22;

// Where the growth comes from, as seen from the new cell, and the way it moves: a neighbour at dx
// = 1 sends it left.
struct Origin {
    int dx;
    int dy;
    std::string_view heading;
};

constexpr Origin kOrigins[] = {{1, 0, "left"}, {-1, 0, "right"}, {0, 1, "up"}, {0, -1, "down"}};

// Slime spreads only where its root part is shown. Cover shows that part, while Fill and
// TurnIntoSlime hide it, so slime made by those two is no source while it stays hidden.
bool IsSource(Handle<FrizoCell> cell, eBlockType type) {
    const FrizoBlockBase* const block = FreeBlockIn(cell);
    return Is(block, type) && (type != eBlockType_TOXIC_SLIME || block->IsPartShown(kPartRoot));
}

bool IsTarget(Handle<FrizoCell> cell, eBlockType type) {
    if (!IsReal(cell)) {
        return false;
    }
    const FrizoBlockBase* const block = OpenBlockIn(cell);
    return !cell->linkBlock || (type == eBlockType_TOXIC_SLIME ? IsColour(block) : IsPlain(block));
}

// A cell beside two sources is listed twice, which doubles its chance.
CellList Targets(eBlockType type) {
    CellList targets;
    for (const Handle<FrizoCell> source : AllCells()) {
        if (IsSource(source, type)) {
            std::ranges::copy_if(source->Neighbours(), std::back_inserter(targets),
                                 [type](Handle<FrizoCell> cell) { return IsTarget(cell, type); });
        }
    }
    return targets;
}

// The block keeps the rest of its info, but loses its special and its gravity, so that it stays in
// place.
void Convert(FrizoBlockBase& block, eBlockType type) {
    FrizoBlockInfo info = block.blockInfo;
    info.type = type;
    info.special = eSpecial_NONE;
    info.bIsGravity = false;
    block.SetGravity(false);
    block.SetBlock(info);
    block.SetSprite(eSpriteType_NONE, -1);
}

void Cover(FrizoBlockBase& block, eBlockType type) {
    // Read before the conversion, which resets the sprite, and put back afterwards so that the
    // covered block's picture remains.
    const SpriteRef colour = block.PartSprite(kPartPicture).sprite;
    Convert(block, type);
    block.ShowPart(kPartRoot, type == eBlockType_TOXIC_SLIME);
    block.PartSprite(kPartPicture).SetSprite(colour);
}

void Fill(FrizoCell& cell, eBlockType type) {
    FrizoBlockInfo info(type);
    info.bIsGravity = false;
    cell.CreateBlock(info, false)->ShowPart(kPartRoot, false);
}

void CreepIn(FrizoCell& cell, eBlockType type) {
    FrizoBlockBase& block = *cell.linkBlock;
    const bool slime = type == eBlockType_TOXIC_SLIME;
    block.ShowPart(kPartOverlay, true);
    // If several neighbours hold the type, the first in table order sets the direction.
    const Origin* const origin = std::ranges::find_if(
        kOrigins, [&](const Origin& each) { return Is(BlockIn(cell.GetNearCell(each.dx, each.dy)), type); });
    // Rows count downwards but node positions upwards, hence the minus: for a neighbour at dy = 1
    // the overlay starts one cell below and heads up.
    block.PartNode(kPartOverlay).position = Vec2(origin->dx, -origin->dy) * VALUE::CELL_SIZE;
    const auto family = slime ? "missionObj_69_ToxicSlime" : "MissionObj_32_bubblegum";
    block.PlayAnimation(fmt::format("{}_{}", family, origin->heading), 0, true, true);
    if (slime) {
        block.DelayedToxic();
    } else {
        PlayEffectSound(kGumSound);
    }
}

}  // namespace

void Spread(eBlockType type) {
    const CellList targets = Targets(type);
    if (targets.empty()) {
        return;
    }
    FrizoCell& target = *Random::Pick(targets);
    if (target.linkBlock) {
        Cover(*target.linkBlock, type);
    } else {
        Fill(target, type);
    }
    // Must follow Cover or Fill, as it works on the block that the cell holds by then.
    CreepIn(target, type);
    FrizoGameManager::I()->RaiseGoalToAll(type);
}

void TurnIntoSlime(FrizoBlockBase& block) {
    Convert(block, eBlockType_TOXIC_SLIME);
    block.PlayAnimation("missionObj_69_ToxicSlime_create", 0, true, true);
    block.ShowPart(kPartRoot, false);
    block.ShowPart(kPartOverlay, true);
    block.DelayedToxic();
}

}  // namespace frizo::flow
