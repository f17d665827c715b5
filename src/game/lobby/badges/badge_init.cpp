/*
 * Switches one list of nodes off, then the other on, so a node in both lists ends active.
 */
#include "game/lobby/badges/badge_init.h"

namespace frizo {

COMPONENT(BadgeInit) {
    FIELDS(initObjs, disableObjs);
    HANDLERS(Init);
}

void BadgeInit::Init() {
    for (const Handle<Node>& shown : disableObjs) {
        shown->SetActive(false);
    }
    for (const Handle<Node>& hidden : initObjs) {
        hidden->SetActive(true);
    }
}

}  // namespace frizo
