#pragma once

#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace frizo {

// The dialog before the one stage of a checkmate run: no boosters and no heart, only the gold it is worth. It needs the
// server, which pays the win.
class FrizoStageReadyCheckMate : public FrizoOutGameSubUIBase {
  public:
    static constexpr const char* kCheckMateKey = "CHECKMATE";

    static void Describe(Schema<FrizoStageReadyCheckMate>& schema);

    eOutGameSubUIType GetUIType() const override { return eOutGameSubUIType_Ready_Checkmate; }
    void OnOpened(UIOption option) override;
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }
    void OnPlayReverseFinished();
    void OnClickStartBtn();

  private:
    Routine StillAfterOpening();

    Handle<Label> titleLabel;
    Handle<Label> rewardLabel;
    Handle<Node> objBackRect;
    Handle<Node> objPivot;
    Handle<Animator> animator;
    bool isStarting = false;
};

}  // namespace frizo
