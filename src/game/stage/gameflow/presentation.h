// Short ways for the game flow to be seen.
#pragma once

#include <string_view>

#include "game/foundation/prelude.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo::flow {

inline FrizoGameUIManager& Ui() {
    return *FrizoGameUIManager::I();
}

// Shows the node and plays that state of its animator.
void PlayState(Handle<Node> node, std::string_view state);

// An active instance from that pool, at its natural size. Empty, after a counted failure, for an unknown name.
Handle<Node> ShowPooled(std::string_view group, std::string_view name, Handle<Node> parent, Vec2 world);

template <class Effect>
Handle<Effect> ShowEffect(std::string_view name, Handle<Node> parent, Vec2 world) {
    return ShowPooled("Effect", name, parent, world)->GetComponent<Effect>();
}

}  // namespace frizo::flow
