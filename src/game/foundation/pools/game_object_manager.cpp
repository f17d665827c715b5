#include "game/foundation/pools/game_object_manager.h"

#include "game/foundation/basics/singleton.h"
#include "game/foundation/pools/game_object_group.h"

namespace frizo {

COMPONENT(GameObjectManager) {
    FIELDS(objectGroupList);
}

Handle<GameObjectManager> GameObjectManager::GetInstance() {
    return SceneInstance<GameObjectManager>();
}

void GameObjectManager::Awake() {
    for (const Handle<GameObjectGroup>& group : objectGroupList) {
        if (!objectGroupDic.emplace(group->groupName, group).second) {
            LogFailure("There are two groups called {}", group->groupName);
        }
    }
}

Handle<Node> GameObjectManager::CreateGameObject(std::string_view group_name, std::string_view object_name) {
    const auto group = objectGroupDic.find(group_name);
    if (group == objectGroupDic.end()) {
        LogFailure("There is no group called {} to take {} from", group_name, object_name);
        return nullptr;
    }
    return group->second->CreateObject(object_name);
}

}  // namespace frizo
