#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace frizo {

class FrizoMultipleWidgetSprite;

// The moves that are left. The game manager writes the label.
class FrizoUITurnInfo : public Component {
  public:
    static void Describe(Schema<FrizoUITurnInfo>& schema);

    Handle<Label> turnLabel;
    Handle<Sprite> warningEffect;
    bool bEnableEffect = false;

    // One pulse, in which the number swells and turns red.
    void FiveTurnBelowEffect();

    void Awake() override;
    void Update() override;

  private:
    Color _turnLabelColor;
    float fEffectTime = 0;
};

// A picture of the moves that were added, which rises and fades.
class FrizoUIAddTurnText : public Component {
  public:
    static void Describe(Schema<FrizoUIAddTurnText>& schema);

    void Init(int bonusTurn);
    void Update() override;

  private:
    Handle<FrizoMultipleWidgetSprite> bonusSprite;
    Vec2 vStartPos;
    float nActiveTime = 0;
};

// The place of a clock on the HUD. No stage is timed, so it shows nothing of its own.
class FrizoUITimer : public Component {
  public:
    enum eTimerType { eTimerType_None, eTimerType_Increase, eTimerType_Decrease };

    static void Describe(Schema<FrizoUITimer>& schema);

    Handle<Label> timerText;

    void Init(int64_t /*startTicks*/, int64_t /*targetTicks*/, eTimerType /*type*/, bool /*startAfterInit*/) {}
};

}  // namespace frizo
