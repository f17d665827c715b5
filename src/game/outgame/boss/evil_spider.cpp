/*
 * Gives other code the boss map of the scene, and the entry point for its evil hearts.
 */
#include "game/outgame/boss/evil_spider.h"

#include "game/foundation/basics/singleton.h"

namespace frizo {

Handle<FrizoOutGameEvilSpider> FrizoOutGameEvilSpider::Instance() {
    return SceneInstance<FrizoOutGameEvilSpider>();
}

void FrizoOutGameEvilSpider::ShowEvilHearts(int /*count*/) {
    NotBuiltYet("FrizoOutGameEvilSpider::ShowEvilHearts");
}

}  // namespace frizo
