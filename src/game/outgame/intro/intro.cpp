/*
 * Registers the intro component, which lists no fields or handlers.
 */
#include "game/outgame/intro/intro.h"

namespace frizo {

COMPONENT(FrizoUIIntro) {}

void FrizoUIIntro::ShowIntro() {
    NotBuiltYet("FrizoUIIntro::ShowIntro");
}

}  // namespace frizo
