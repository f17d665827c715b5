/*
 * Plays a scene and starts the chosen item from the clip's closing event. Init keeps its own copy
 * of the cell and item, so clearing the selection in the UI does not lose them.
 */
#include "game/stage/effects/items/item_cut_scene.h"

#include "engine/motion/animator.h"
#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/effects/stage_tools.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {
namespace {

constexpr int kSoundFan = 141;

void StartItem(std::string_view name, Point at) {
    const Handle<FrizoCell> cell = Board().CellAt(at);
    // If nothing is spawned, the item does not start.
    if (const auto item = SpawnEffect<FrizoBlockSpecialEffectBase>(name, cell->Position())) {
        item->Init(cell);
    }
}

}  // namespace

COMPONENT(FrizoIngameItemCutSceneController) {
    HANDLERS(EndCutScene);
}

void FrizoIngameItemCutSceneController::Init(Handle<FrizoCell> cell, eGoodsType item) {
    Cell = cell;
    nSelectItemId = item;
    GetNode().SetActive(true);
    GetNode().GetComponent<Animator>()->Play("ItemUse_Cutscene_Test");
    FrizoGameUIManager::I()->DeselectItem();
}

void FrizoIngameItemCutSceneController::EndCutScene() {
    const Point at = Cell->pCoord;
    if (nSelectItemId == eGoodsType_GAME_HAMMER) {
        StartItem("FrizoBlockIngameItemGun", at);
    } else if (nSelectItemId == eGoodsType_GAME_PUNCH) {
        // The car begins at column 0 of the chosen row and the weight at row 0 of the chosen
        // column. For cell {4, 6} these are {0, 6} and {4, 0}.
        StartItem("IngameItemUse_Car", {0, at.y});
    } else if (nSelectItemId == eGoodsType_GAME_IRON) {
        // The shuffle needs a coloured block in the cell; otherwise the scene just closes.
        StartItem("IngameItemUse_Iron", {at.x, 0});
    } else if (nSelectItemId == eGoodsType_GAME_SHUFFLE && IsColour(Cell->BlockType())) {
        PlayEffectSound(kSoundFan);
        Game().DoSuffle(true);
    }
    GetNode().SetActive(false);
}

}  // namespace frizo
