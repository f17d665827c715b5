/*
 * Makes nodes visible for the game flow, either by playing an animator state on an existing one or
 * by placing a pooled one under a parent.
 */
#include "game/stage/gameflow/presentation.h"

#include "engine/motion/animator.h"
#include "game/foundation/pools/game_object_manager.h"

namespace frizo::flow {

void PlayState(Handle<Node> node, std::string_view state) {
    node->SetActive(true);
    node->GetComponent<Animator>()->Play(state);
}

Handle<Node> ShowPooled(std::string_view group, std::string_view name, Handle<Node> parent, Vec2 world) {
    const Handle<Node> instance = GameObjectManager::I()->CreateGameObject(group, name);
    if (instance) {
        instance->SetParent(parent);
        instance->scale = {1, 1};
        // Set after the parent, because the local position that yields this world point depends on
        // it.
        instance->SetWorldPosition(world);
        instance->SetActive(true);
    }
    return instance;
}

}  // namespace frizo::flow
