/*
 * Flies what was collected from a cell to its target and applies the result on landing. Begin
 * resets the object and records the cell's type and key for every kind of flight. Init then leads
 * through StartBlockGoal to a goal flight that ends in Arrive, where the mission is counted; soda
 * bottles and walls use CarryColour, whose callback lowers the target's hit points. Some figures
 * first play a clip, and their handlers PigeonFly, BerryFly and DinoFly start the flight.
 */
#include "game/stage/effects/goals/mission_get_effect.h"

#include "engine/motion/tween.h"
#include "game/stage/effects/stage_tools.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/ingame_ui/hud/mission_icon.h"

namespace frizo {
namespace {

constexpr float kFlightTime = 1.3f;
constexpr float kDollPeakScale = 3;
constexpr float kGiantDollPeakScale = 2;
constexpr float kGiantDollEndScale = 0.5f;
constexpr float kColourShrinksAt = 0.8f;  // Of its flight.
constexpr int kMiddle = 5;                // The middle column and row.

constexpr int kSoundBerry = 57;
constexpr int kBerrySoundKey = eBlockType_BERRYBUSH + 500;
constexpr int kSoundDino = 51;
constexpr int kDinoSoundKey = eBlockType_DINOEGG + 300;
constexpr int kSoundSodaFills = 47;

// Flights from the right half of the board bend towards its middle.
std::optional<Point> DetourOf(Point from) {
    // Integer division halves the distance to the middle: from (9, 1) the shift is (-3, 3), giving
    // (6, 4); from (6, 7) it is (-1, 0), giving (5, 7). The result does not cross the middle
    // column or row.
    if (from.x <= kMiddle) {
        return std::nullopt;
    }
    const int dx = -((from.x - kMiddle) / 2 + 1);
    const int dy = from.y < kMiddle ? (kMiddle - from.y) / 2 + 1 : 0;
    return from + Point(dx, dy);
}

std::string_view GatherClipOf(eSodaBottleDirection direction) {
    switch (direction) {
        case eSodaBottleDirection_UP:
            return "MissionObj_soda_1_top_gather";
        case eSodaBottleDirection_RIGHT:
            return "MissionObj_soda_1_right_gather";
        case eSodaBottleDirection_LEFT:
            return "MissionObj_soda_1_left_gather";
        default:
            return {};
    }
}

void FillBottle(FrizoBlockBase& bottle, const FrizoCell& source) {
    --bottle.blockInfo.nHP;
    if (!bottle.bIsSodaCheck) {
        bottle.PlayAnimation(GatherClipOf(bottle.blockInfo.eSodaType), 0, false, true);
    }
    // The source cell may have been emptied during the flight; then there is no block type to key
    // the sound by, and none is played.
    if (source.linkBlock) {
        FrizoCell::PlayFX(kFxPlain, source.BlockType(), kSoundSodaFills, true);
    }
}

}  // namespace

COMPONENT(FrizoMissionGetEffect) {
    FIELDS(uiEffect, objPigeon, objPigeonPop, objDiaEffect, objBerry, objDino, animator);
    HANDLERS(PigeonFly, BerryFly, DinoFly);
}

void FrizoMissionGetEffect::Init(Handle<FrizoCell> cell, Vec2 /*start*/, Vec2 destination, int index,
                                 eSubCellType subType) {
    Begin(cell, destination);
    nMissionIconIndex = index;
    if (subType == eSubCellType_None) {
        StartBlockGoal();
        return;
    }
    // A front layer does not fly.
    GetNode().SetActive(false);
    // A negative index means there is no row on the mission board, so nothing is counted.
    if (index >= 0) {
        Game().CheckMission(subType);
    }
}

void FrizoMissionGetEffect::InitSodaBottle(Handle<FrizoCell> cell, Vec2 start, Vec2 destination,
                                           Handle<FrizoCell> bottleCell) {
    Game().bIsSodaFireCheck = true;
    Begin(cell, destination);
    const Handle<FrizoBlockBase> bottle = bottleCell->linkBlock;
    // `nPreHP` drops at launch and `nHP` on arrival, so the gap between them grows with the
    // flights under way. If both start at 5, two flights in the air leave 3 and 5.
    --bottle->nPreHP;
    CarryColour(start, [cell, bottle, key = bottle->blockInfo.nCreateUniqueKey] {
        // The same block object can be live again as a different block, so the unique key must
        // match as well before the bottle is filled.
        const bool isStillThere = bottle->IsLive() && bottle->blockInfo.nCreateUniqueKey == key;
        if (isStillThere) {
            FillBottle(*bottle, *cell);
        }
    });
}

void FrizoMissionGetEffect::initIceWallEffect(Handle<FrizoCell> cell, Vec2 start, Vec2 destination,
                                              Handle<FrizoWall> wall) {
    Begin(cell, destination);
    CarryColour(start, [wall] {
        // The wall may be gone by the time the flight lands, and then the hit is dropped.
        if (wall) {
            --wall->wallInfo.nHP;
        }
    });
}

void FrizoMissionGetEffect::initConcreteWallEffect(Handle<FrizoCell> cell, Vec2 start, Vec2 destination,
                                                   Handle<FrizoWall> wall) {
    // Concrete takes its damage exactly as ice does: one hit point for each arrival.
    initIceWallEffect(cell, start, destination, wall);
}

void FrizoMissionGetEffect::OnDisable() {
    Game().CheckWhenMissionClear();
    running.Set(false);
}

void FrizoMissionGetEffect::Begin(Handle<FrizoCell> cell, Vec2 destination) {
    bCell = cell;
    vMissioCountPos = destination;
    // Type and key are copied now because the cell can lose its block before the flight ends. A
    // cell without a block gets key 0.
    eType = cell->BlockType();
    nCreateUniqueKey = cell->linkBlock ? cell->linkBlock->blockInfo.nCreateUniqueKey : 0;
    // An earlier flight can leave tweens running and the scale at 0 or 0.5, so both are cleared
    // before the object is shown again.
    Tween::KillAll(GetNode());
    GetNode().scale = {1, 1};
    GetNode().SetActive(true);
    animator->Rebind();
    // All figures start hidden, so that only the one chosen for this flight appears.
    for (const Handle<Node> part : {Handle(uiEffect->GetNode()), objPigeon, objDiaEffect, objBerry, objDino}) {
        part->SetActive(false);
    }
}

void FrizoMissionGetEffect::ShowPicture(std::string_view sprite) {
    uiEffect->SetSprite(sprite);
    ShowFigure(uiEffect->GetNode(), "Item_Get");
}

void FrizoMissionGetEffect::ShowFigure(Handle<Node> figure, std::string_view clip) {
    figure->SetActive(true);
    animator->Play(clip);
}

// Three ways to start: pigeon, berry and dinosaur play a clip whose handler takes off later, dolls
// and their like swell as they fly, and the remaining listed types and colours fly as a plain
// picture.
void FrizoMissionGetEffect::StartBlockGoal() {
    const std::string name = EnumName(eType);
    switch (eType) {
        case eBlockType_PIGEON:
            ShowFigure(objPigeon, "Pigeon_Get");
            return;
        case eBlockType_BERRYBUSH:
            ShowFigure(objBerry, "Strawberry_Get");
            FrizoCell::PlayFX(kFxPlain, kBerrySoundKey, kSoundBerry, false);
            return;
        case eBlockType_DINOEGG:
            ShowFigure(objDino, "MissionObj_Dino_Get");
            FrizoCell::PlayFX(kFxPlain, kDinoSoundKey, kSoundDino, false);
            return;
        case eBlockType_DOLL:
            FlySwelling(name + "_2", kDollPeakScale, 1);
            return;
        case eBlockType_GIANT_DOLL:
            FlySwelling(name + "_2", kGiantDollPeakScale, kGiantDollEndScale);
            return;
        case eBlockType_DOLLBOX:
        case eBlockType_VIMP:
            FlySwelling(name, kDollPeakScale, 1);
            return;
        case eBlockType_SNAILBRO:
            SpawnParticle("missionObj_38_snail_get", bCell->Position());
            break;
        case eBlockType_SAFE:
            objDiaEffect->SetActive(true);
            break;
        case eBlockType_PEA:
        case eBlockType_CHEESE:
            break;
        default:
            // Any other type has no flight, so it is counted at once.
            if (!IsColour(eType)) {
                Arrive();
                return;
            }
    }
    ShowPicture(name);
    FlyToGoal();
}

void FrizoMissionGetEffect::PigeonFly() {
    // The node is moved before the flying clip starts; in the other order the figure would jump to
    // the old origin.
    TakeOff(objPigeonPop);
    animator->Play("Pigeoen_Fly");
}

void FrizoMissionGetEffect::BerryFly() {
    TakeOff(objBerry);
    animator->Play("Strawberry_Fly");
}

void FrizoMissionGetEffect::DinoFly() {
    TakeOff(objDino);
    animator->Play("MissionObj_Dino_Fly");
}

// The flying clips put their figure back on the object's origin.
void FrizoMissionGetEffect::TakeOff(Handle<Node> from) {
    GetNode().SetWorldPosition(from->WorldPosition());
    FlyToGoal();
}

void FrizoMissionGetEffect::FlyToGoal() {
    std::vector<Vec2> waypoints;
    // The detour is a board cell, turned into a world position for the path; flights from the left
    // half or the middle column go straight to the counter.
    if (const std::optional<Point> detour = DetourOf(bCell->pCoord)) {
        waypoints.push_back(Board().CellAt(*detour)->GetNode().WorldPosition());
    }
    waypoints.push_back(vMissioCountPos);
    Tween::MoveAlongWorld(GetNode(), waypoints, kFlightTime, PathKind::CatmullRom)
        .SetEase(Ease::InOutQuint)
        .OnComplete([this] { Arrive(); });
}

void FrizoMissionGetEffect::FlySwelling(std::string_view sprite, float peakScale, float endScale) {
    ShowPicture(sprite);
    // Growing and shrinking take half the flight time each, 0.65 seconds, so the end scale is
    // reached on landing.
    Tween::Sequence(GetNode())
        .Append(Tween::Scale(GetNode(), peakScale, kFlightTime / 2))
        .Append(Tween::Scale(GetNode(), endScale, kFlightTime / 2));
    FlyToGoal();
}

void FrizoMissionGetEffect::Arrive() {
    // Once inactive, the object may be taken for another flight by anything that is called here.
    const eBlockType type = eType;
    const int row = nMissionIconIndex;
    const int key = nCreateUniqueKey;
    GetNode().SetActive(false);
    // Without a mission row, the icon and the count are skipped, but the steps below still run.
    if (row >= 0) {
        Game().bMissionBoard->lMissionBoardInfo.at(row).missionIcon->PlayGetEffect();
        Game().CheckMission(type);
        if (type == eBlockType_BERRYBUSH) {
            Stage().CheckBerryBush();
        }
    }
    if (type == eBlockType_VIMP) {
        // The key copied at launch is used, since the cell may hold another block by now.
        Game().dVimp.erase(key);
    }
    // Deactivating the node already ran this check through OnDisable, but before CheckMission
    // counted the item, so these types ask again.
    if (type == eBlockType_PIGEON || type == eBlockType_BERRYBUSH || type == eBlockType_DINOEGG) {
        Game().CheckWhenMissionClear();
    }
}

// It takes a second for each world unit.
void FrizoMissionGetEffect::CarryColour(Vec2 start, std::function<void()> onArrival) {
    ShowPicture(EnumName(eType));
    const float duration = Distance(bCell->GetNode().WorldPosition(), vMissioCountPos);
    // The shrinking fills the last fifth of the flight: at a distance of 2 it waits 1.6 seconds
    // and takes 0.4.
    Tween::Scale(GetNode(), 0, duration * (1 - kColourShrinksAt)).SetDelay(duration * kColourShrinksAt);
    // `start` serves only to set the midpoint of the path; the duration is measured from the cell.
    Tween::MoveAlongWorld(GetNode(), {Lerp(start, vMissioCountPos, 0.5f), vMissioCountPos}, duration, PathKind::Linear)
        .SetEase(Ease::InOutCirc)
        .OnComplete([this, onArrival = std::move(onArrival)] {
            // The object is released before the callback runs, so the callback relies on its own
            // captured values and not on this object's fields.
            GetNode().SetActive(false);
            onArrival();
        });
}

}  // namespace frizo
