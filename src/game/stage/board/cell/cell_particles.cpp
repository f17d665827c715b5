/*
 * Chooses and spawns the particle for a hit on a cell. PlayEffectParticle prefers the front
 * layer's particle and turns to the block only when there is no layer. BlockParticle builds names
 * that depend on colour or group and looks the others up in kParticles, while
 * BlockParticlePosition moves the particle for large objects. The meaning of a stage depends on
 * the block type: it may be the hit points left, a sweet's number or a pin's colour.
 */
#include "game/foundation/const_value.h"
#include "game/stage/board/board.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

// Half a cell to the right and down; y grows upwards here.
constexpr Vec2 kToLargeCentre{VALUE::CELL_SIZE / 2, -VALUE::CELL_SIZE / 2};
constexpr float kSweetPitch = 50;
constexpr float kPinPitch = 19;
constexpr int kPinCount = 4;

// Every particle's name starts with this. The front layers' are by eSubCellType.
constexpr std::string_view kPrefix = "missionObj_";
constexpr std::string_view kFrontParticles[] = {"", "20_bubble_pop", "36_jail_break", "60_goldCage_break"};

// An obstacle's particles for the stages 0, 1 and so on of a hit, and the one for any other stage.
struct HitParticles {
    eBlockType type;
    // Unfilled places are empty and fall back to `other`. BULB at stage 0 gives "30_bulb_break",
    // and at stage 1 "30_bulb_lightOn".
    std::array<std::string_view, 5> staged;
    std::string_view other;
};

constexpr HitParticles kParticles[] = {
    {eBlockType_BULB, {"30_bulb_break"}, "30_bulb_lightOn"},
    {eBlockType_BUBBLE_GUM, {"32_bubbleGum_spread"}, "32_bubbleGum_pop"},
    {eBlockType_PINATA, {}, "33_pinata_break"},
    {eBlockType_LAYERBOX, {"21_wood_crack1"}, "21_wood_crack2"},
    {eBlockType_KING_PINATA, {"37_bigPinata_hit"}, "37_bigPinata_break"},
    {eBlockType_BOWLINGPIN,
     {"39_bowlingPin_break", "39_bowlingPin_1", "39_bowlingPin_2", "39_bowlingPin_3", "39_bowlingPin_4"},
     ""},
    {eBlockType_AVOCADO, {"40_avocado_3", "40_avocado_2", "40_avocado_1"}, ""},
    {eBlockType_METALBOX, {}, "41_metalBox_break"},
    {eBlockType_JAR, {"43_jam_splash"}, "43_jam_glass_break"},
    {eBlockType_SAFE, {}, "44_vault_break"},
    {eBlockType_BILLBOARD, {"45_bush_break"}, "45_bulb_break"},
    {eBlockType_BALL_BASKET, {}, "47_ballBag_spring"},
    {eBlockType_CAKE, {"62_cake_break"}, "62_cakePlate_break"},
    {eBlockType_STONE_WALL,
     {"56_stonewall_break_5", "56_stonewall_break4", "56_stonewall_break3", "56_stonewall_break2",
      "56_stonewall_break1"},
     ""},
    {eBlockType_BERRYBUSH, {"52_berrybush_hit"}, "52_berrybush_break"},
    {eBlockType_PEA, {"64_peaCan_hit", "64_peaCan_break"}, "64_pea_get"},
    {eBlockType_CHEESE, {"51_cheese_break_02"}, "51_cheese_break_01"},
    {eBlockType_DOLLBOX, {"", "65_dollBox_break3", "65_dollBox_break2", "65_dollBox_break1"}, ""},
    {eBlockType_DINOEGG, {"49_egg_dino_get", "49_egg_03", "49_egg_02", "49_egg_01"}, ""},
    {eBlockType_TOXIC_SLIME, {"69_toxicSlime_spread"}, "69_toxicSlime_pop"},
    {eBlockType_COLORBULB, {"73_colorbulb_break"}, "73_colorbulb_lightOn"},
};

std::string ChocolateParticle(FrizoCell& cell, int stage) {
    constexpr int kSweets = 9;
    if (stage == 0) {
        // emplace succeeds once for each group index, so of all the pieces of a box that burst,
        // one shows the case breaking.
        const bool isFirst = FrizoGameManager::I()->dEffect.emplace(cell.linkBlock->blockInfo.nGroupIndex, cell).second;
        return isFirst ? "34_chocolateCase_break" : "";
    }
    // The two pictures alternate: sweet 7 gives 2 - 1 = 1 and sweet 8 gives 2 - 0 = 2. Stages
    // outside 0 to 9 show nothing.
    return stage > 0 && stage <= kSweets ? fmt::format("34_chocolate{}_break", 2 - stage % 2) : "";
}

std::string BlockParticle(FrizoCell& cell, int stage) {
    constexpr int kFirstWoodNumber = 23;
    const FrizoBlockInfo& info = cell.linkBlock->blockInfo;
    const int colour = info.colorType;
    switch (info.type) {
        case eBlockType_CHOCOLATE:
            return ChocolateParticle(cell, stage);
        case eBlockType_COLOR_BOX:
            // The number in the name follows the colour: colour 1 at stage 0 gives
            // "24_wood_crack2", and at any other stage "24_wood_crack1". Colour 0 has no particle.
            return colour ? fmt::format("{}_wood_crack{}", kFirstWoodNumber + colour, stage ? 1 : 2) : "";
        case eBlockType_PAINT:
            return colour ? fmt::format("35_paint_color_{}{}", colour, stage ? "_break" : "") : "";
        case eBlockType_BUBBLE_GUN:
            return colour ? "42_bubbleGun_fire_R" : "42_bubbleGun_fire_L";
        case eBlockType_BUTTON:
            return colour ? "68_Button2_break" : "68_Button1_break";
        case eBlockType_MONEY_JAR:
            return stage ? fmt::format("70_vase_{}_crack", colour) : "71_moneybag_break";
        default:
            break;
    }
    const auto row = std::ranges::find(kParticles, info.type, &HitParticles::type);
    if (row == std::end(kParticles)) {
        return {};
    }
    // The lower bound matters, as -1 is a usual stage for callers without one. When `other` is
    // empty too, the empty name makes PlayEffectParticle spawn nothing.
    const bool isStaged = stage >= 0 && stage < std::ssize(row->staged) && !row->staged[stage].empty();
    return std::string(isStaged ? row->staged[stage] : row->other);
}

Vec2 BlockParticlePosition(const FrizoCell& cell, int stage, int nPosFlag) {
    const Vec2 centre = cell.Position() + kToLargeCentre;
    switch (cell.BlockType()) {
        // Sweet 1 lies at (1, -1) * 50 from the centre, sweet 5 at the centre itself and sweet 9
        // at (-1, 1) * 50.
        case eBlockType_CHOCOLATE:
            // The sweets are numbered from the bottom right, leftwards and then upwards.
            return stage == 0 ? centre : centre + Vec2(1 - (stage - 1) % 3, (stage - 1) / 3 - 1) * kSweetPitch;
        case eBlockType_KING_PINATA:
            return centre;
        case eBlockType_BOWLINGPIN:
            // The pins stand in a row around the centre, at x offsets of -28.5, -9.5, 9.5 and 28.5
            // for places 0 to 3. Any other place, such as the default -1, means the whole alley.
            return nPosFlag >= 0 && nPosFlag < kPinCount ? centre + Vec2((nPosFlag - 1.5f) * kPinPitch, 0) : centre;
        case eBlockType_CAKE:
            // Measured from the first linked cell, so the particle appears at the same spot
            // whichever slice was hit.
            return cell.linkBlock->lLargeLinkCell.at(0)->Position() + kToLargeCentre;
        default:
            return cell.Position();
    }
}

}  // namespace

// Reads the layer and the block as they are now, so callers must show the particle before they
// remove either. With neither present it does nothing.
void FrizoCell::PlayEffectParticle(Handle<FrizoCell> bCell, int nFlag, int nPosFlag) {
    const auto show = [](std::string_view name, Vec2 position) {
        // The prefix would otherwise turn an empty name into a request for a particle.
        if (!name.empty()) {
            FrizoGameStageManager::I()->Spawn("Particle", fmt::format("{}{}", kPrefix, name), position);
        }
    };
    if (bCell->cellInfo.subType != eSubCellType_None) {
        show(kFrontParticles[bCell->cellInfo.subType], bCell->Position());
    } else if (bCell->linkBlock) {
        show(BlockParticle(*bCell, nFlag), BlockParticlePosition(*bCell, nFlag, nPosFlag));
    }
}

}  // namespace frizo
