#pragma once

#include "game/lobby/ready/booster_dialog.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

// The dialog before a stage of the boss map: boosters as ever, but the stage costs a boss heart. Stages 3, 6 and 10
// carry the mark of a boss.
class FrizoStageReadyBoss : public FrizoOutGameSubUIBase, public BoosterDialog {
  public:
    static void Describe(Schema<FrizoStageReadyBoss>& schema);

    eOutGameSubUIType GetUIType() const override { return eOutGameSubUIType_Ready_EvilSpider; }
    void OnOpened(UIOption option) override;
    // Also the back key. Gives up the boss stage, unless the stage is already on its way.
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }
    void OnPlayReverseFinished();
    void OnClickStartBtn();
    void CloseTutorial();

  private:
    void OfferEvilHearts();

    Handle<Label> titleLabel;
    Handle<Node> objBossLevel;
    Handle<Node> objTutorial;
    bool isStarting = false;  // Start was accepted: a second tap or the back key must not undo or repeat it.
};

}  // namespace frizo
