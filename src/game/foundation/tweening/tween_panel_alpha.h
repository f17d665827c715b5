#pragma once

#include "engine/motion/widget_tween.h"
#include "game/foundation/prelude.h"

namespace frizo {

// Fades the node's panel, or what the node draws, or else the first panel below it.
class TweenPanelAlpha : public TweenAlpha {
  public:
    // From the current opacity. Without a duration the end shows at once.
    static TweenPanelAlpha& Begin(Node& go, float seconds, float alpha, float delaySeconds = 0);

    float& Value() override;

  private:
    bool mCached = false;
    Handle<Node> target;
    float opacityOfNothing = 1;
};

}  // namespace frizo
