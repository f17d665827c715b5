#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"

namespace frizo {

class GameObjectGroup;

// The pools of a scene. The game scene has the groups "Object", "Effect" and "Particle", which hold the templates of
// the folders objects, effects and particles.
class GameObjectManager : public Component {
  public:
    static void Describe(Schema<GameObjectManager>& schema);

    // Empty, without a message, when the loaded scenes hold none.
    static Handle<GameObjectManager> I() { return GetInstance(); }
    static Handle<GameObjectManager> GetInstance();

    std::vector<Handle<GameObjectGroup>> objectGroupList;

    void Awake() override;

    // An instance of the template. A pooled one comes inactive and just as its last user left it, and is free again
    // whenever its own active flag is clear: activate it before asking for the next, deactivate it to hand it back.
    // A name that is not known is a counted failure, and yields an empty handle.
    Handle<Node> CreateGameObject(std::string_view group_name, std::string_view object_name);

    // The same, for a caller that wants the instance's component.
    template <class T>
    Handle<T> Create(std::string_view group_name, std::string_view object_name) {
        const Handle<Node> instance = CreateGameObject(group_name, object_name);
        return instance ? instance->GetComponent<T>() : nullptr;
    }

  private:
    std::map<std::string, Handle<GameObjectGroup>, std::less<>> objectGroupDic;
};

}  // namespace frizo
