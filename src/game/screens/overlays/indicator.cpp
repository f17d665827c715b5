/*
 * Shows and hides the busy wheel and holds at most one action for calling it off. Hiding drops
 * that action, so it cannot run during a later wait.
 */
#include "game/screens/overlays/indicator.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"

namespace frizo {

COMPONENT(FrizoIndicator) {
    FIELDS(_indicatorDescLB, _indicatorBG);
}

void FrizoIndicator::ShowIndicator(bool enable, bool isloading) {
    bIsShowIndicator = enable;
    GetNode().SetActive(enable);
    _indicatorBG->SetEnabled(isloading);
    if (!enable) {
        EndIndicator();
    }
}

void FrizoIndicator::SetLabel(std::string_view strid) {
    if (strid.empty()) {
        _indicatorDescLB->SetText("");
        _indicatorBG->SetEnabled(false);
    }
}

void FrizoIndicator::OnEscapeIndicator() {
    // Taken out before the call, so it runs once and may set a successor.
    if (const auto escape = std::exchange(_onEscape, nullptr)) {
        escape();
        GetNode().SetActive(false);
    }
}

}  // namespace frizo
