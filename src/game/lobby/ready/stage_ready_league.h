#pragma once

#include "game/lobby/ready/booster_dialog.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

// The dialog before the next stage of the champions league, which the league's pool chooses. Its title counts the
// stages of this run, from 1.
class FrizoStageReadyChampionsLeague : public FrizoOutGameSubUIBase, public BoosterDialog {
  public:
    static void Describe(Schema<FrizoStageReadyChampionsLeague>& schema);

    eOutGameSubUIType GetUIType() const override { return eOutGameSubUIType_Ready_ChampionsLeague; }
    void OnOpened(UIOption option) override;
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }
    void OnPlayReverseFinished();
    void OnClickStartBtn();
    void CheckRecommendItem() override;

  private:
    Handle<Label> titleLabel;
    Handle<Node> objBackRect;
    Handle<Node> objPivot;
    bool isStarting = false;  // Start was accepted: a second tap must not spend a second heart.
};

}  // namespace frizo
