/*
 * Shows one node of the boss map as closed, open or cleared, and passes taps on to the map. Open
 * starts the unlocking animation, and the OpenEnd handler finishes it by redrawing the node as
 * open and telling the map through bIsOpenNextStage.
 */
#include "game/lobby/boss/boss_map_stage.h"

#include "engine/draw/label.h"
#include "engine/input/collider.h"
#include "engine/motion/animator.h"
#include "game/lobby/boss/evil_spider.h"
#include "game/screens/ui_manager.h"

namespace frizo {

COMPONENT(FrizoOutGameBossMapStage) {
    FIELDS(ani, stageCloseLabel, stageLabel, objClose, objOpen, objClear, objTouch, box);
    HANDLERS(OnClickGameStart, OpenEnd);
}

void FrizoOutGameBossMapStage::Init(int nType, int nLevel) {
    ani->SetEnabled(false);
    nStageIndex = nLevel;
    nStageType = nType;
    const std::string number = std::to_string(nLevel);
    stageCloseLabel->SetText(number);
    stageLabel->SetText(number);
    // Everything goes off first, so a node used again keeps no old state. This also hides the
    // touch hint, so ShowTouchHint(true) has to come after Init.
    for (const Handle<Node>& state : {objClose, objOpen, objClear, objTouch}) {
        state->SetActive(false);
    }
    stageLabel->GetNode().SetActive(nType != kClosed);
    objClose->SetActive(nType == kClosed);
    objOpen->SetActive(nType == kOpen);
    objClear->SetActive(nType == kCleared);
}

void FrizoOutGameBossMapStage::InitChest(bool bIsGetReward) {
    // A chest borrows the stage's nodes: closed and clear together until the reward is taken, then
    // open alone.
    objClose->SetActive(!bIsGetReward);
    objOpen->SetActive(bIsGetReward);
    objClear->SetActive(!bIsGetReward);
}

void FrizoOutGameBossMapStage::Open() {
    ani->SetEnabled(true);
    ani->Play("Eventgame_evilspider_LevelOpen");
}

void FrizoOutGameBossMapStage::OpenEnd() {
    // The animator is needed only while the node unlocks, so it is off again before Init sets the
    // final look.
    ani->SetEnabled(false);
    if (const Handle<FrizoOutGameEvilSpider> map = FrizoOutGameEvilSpider::Instance()) {
        Init(kOpen, map->nLastBossStageIndex);
        map->bIsOpenNextStage = true;
    }
}

void FrizoOutGameBossMapStage::ShowTouchHint(bool show) const {
    objTouch->SetActive(show);
}

// A node takes no tap while a dialog stands over the map.
void FrizoOutGameBossMapStage::Update() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    // Without a UI manager the box is off as well.
    box->SetEnabled(ui && !ui->CurPopUpUI && !ui->CurSubUI);
}

void FrizoOutGameBossMapStage::OnClickGameStart() {
    if (const Handle<FrizoOutGameEvilSpider> map = FrizoOutGameEvilSpider::Instance()) {
        map->OnStageTapped(*this);
    }
}

}  // namespace frizo
