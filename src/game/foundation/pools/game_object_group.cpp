#include "game/foundation/pools/game_object_group.h"

#include "engine/scene/scenes.h"

namespace frizo {

void ObjectData::Describe(Schema<ObjectData>& schema) {
    FIELDS(gameObject, pooling);
}

COMPONENT(GameObjectGroup) {
    FIELDS(groupName, folder, objectDataList);
}

void GameObjectGroup::Awake() {
    for (const ObjectData& data : objectDataList) {
        Add(data);
    }
    if (!folder.empty()) {
        for (const std::string& path : Templates::List(folder)) {
            Add({.gameObject = {path}});
        }
    }
}

void GameObjectGroup::Add(const ObjectData& data) {
    const std::string& path = data.gameObject.path;
    const auto [entry, isNew] = objectDataDic.emplace(path.substr(path.rfind('/') + 1), data);
    if (entry->second.gameObject.path != path) {
        LogFailure("{} and {} have one name in the group {}", entry->second.gameObject.path, path, groupName);
    }
}

Handle<Node> GameObjectGroup::CreateObject(std::string_view object_name) {
    const auto entry = objectDataDic.find(object_name);
    if (entry == objectDataDic.end()) {
        LogFailure("The group {} has no template called {}", groupName, object_name);
        return nullptr;
    }
    const ObjectData& data = entry->second;
    return data.pooling ? TakeFromPool(data) : Instantiate(data.gameObject.Get(), SceneRoot());
}

Handle<Node> GameObjectGroup::TakeFromPool(const ObjectData& data) {
    std::vector<Handle<Node>>& pool = _poolingGameObjectListDic[data.gameObject.path];
    for (const Handle<Node>& instance : pool) {
        // An instance is gone when the parent that its last user gave it has been destroyed.
        if (instance && !instance->IsActive()) {
            return instance;
        }
    }
    return pool.emplace_back(InstantiateInactive(data.gameObject.Get(), SceneRoot()));
}

// Copies go to the group's own scene and end with it, whichever scene is the active one.
Handle<Node> GameObjectGroup::SceneRoot() const {
    Handle<Node> node = GetNode();
    while (node->Parent() != &Scenes::WorldRoot()) {
        node = node->Parent();
    }
    return node;
}

}  // namespace frizo
