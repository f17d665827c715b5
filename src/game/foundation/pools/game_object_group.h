#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"

namespace frizo {

// One template of a group, and whether its copies are kept and handed out again.
struct ObjectData {
    TemplateRef gameObject;
    bool pooling = true;

    static void Describe(Schema<ObjectData>& schema);
};

// A named set of templates with a pool for each. A template is known by the last step of its path.
class GameObjectGroup : public Component {
  public:
    static void Describe(Schema<GameObjectGroup>& schema);

    std::string groupName;
    // Every template in this folder or below it is pooled, unless objectDataList says otherwise.
    std::string folder;
    std::vector<ObjectData> objectDataList;

    void Awake() override;
    // See GameObjectManager::CreateGameObject.
    Handle<Node> CreateObject(std::string_view object_name);

  private:
    void Add(const ObjectData& data);
    Handle<Node> TakeFromPool(const ObjectData& data);
    Handle<Node> SceneRoot() const;

    std::map<std::string, ObjectData, std::less<>> objectDataDic;
    std::map<std::string, std::vector<Handle<Node>>> _poolingGameObjectListDic;
};

}  // namespace frizo
