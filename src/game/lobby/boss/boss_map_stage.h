#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Collider;
class Label;
}  // namespace engine

namespace frizo {

// One stage of the boss map, closed, open or cleared; also the final chest. A tap on an open or cleared one opens the
// boss stage's ready dialog, while nothing else is on screen.
class FrizoOutGameBossMapStage : public Component {
  public:
    static constexpr int kClosed = 0;
    static constexpr int kOpen = 1;
    static constexpr int kCleared = 2;

    static void Describe(Schema<FrizoOutGameBossMapStage>& schema);

    void Init(int nType, int nLevel);
    void InitChest(bool bIsGetReward);
    // Plays the opening; its end makes the node open.
    void Open();
    // The opening's last frame.
    void OpenEnd();
    void OnClickGameStart();
    void ShowTouchHint(bool show) const;

    int StageIndex() const { return nStageIndex; }
    int StageType() const { return nStageType; }

    void Update() override;

  private:
    Handle<Animator> ani;
    Handle<Label> stageCloseLabel;
    Handle<Label> stageLabel;
    Handle<Node> objClose;
    Handle<Node> objOpen;
    Handle<Node> objClear;
    Handle<Node> objTouch;
    Handle<Collider> box;
    int nStageIndex = -1;
    int nStageType = -1;
};

}  // namespace frizo
