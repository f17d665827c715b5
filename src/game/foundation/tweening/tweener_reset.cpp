/*
 * Puts three lists of tweens back to their start and enables them whenever the component is
 * disabled, passing over empty handles.
 */
#include "game/foundation/tweening/tweener_reset.h"

namespace frizo {
namespace {

template <class T>
void Rewind(const std::vector<Handle<T>>& tweens) {
    for (const Handle<T>& tween : tweens) {
        if (tween) {
            tween->ResetToBeginning();
            // Rewinding alone would leave a switched-off tween standing at its start.
            tween->SetEnabled(true);
        }
    }
}

}  // namespace

COMPONENT(TweenerReset) {
    FIELDS(TweenScales, TweenRotations, TweenPositions);
}

void TweenerReset::OnDisable() {
    Rewind(TweenScales);
    Rewind(TweenRotations);
    Rewind(TweenPositions);
}

}  // namespace frizo
