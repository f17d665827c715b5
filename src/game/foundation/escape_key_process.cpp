#include "game/foundation/escape_key_process.h"

#include "engine/input/input.h"

namespace frizo {

REGISTER_COMPONENT(FrizoEscapeKeyProcess);

void FrizoEscapeKeyProcess::Update() {
    if (Input::BackDown()) {
        objGame = GetNode();
        claimFrame = Time::Frame();
    }
}

void FrizoEscapeKeyProcess::LateUpdate() {
    // A claimant that was hidden before its late update must not act when it is next shown.
    if (objGame != &GetNode() || claimFrame != Time::Frame()) {
        return;
    }
    objGame = nullptr;
    if (bEnableEscapeKey) {
        OnEscapeClick();
    }
}

}  // namespace frizo
