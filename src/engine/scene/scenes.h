#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace engine {

enum class LoadMode {
    Single,    // Takes the place of every loaded scene; the persistent nodes stay.
    Additive,  // Joins them.
};

// A scene load or unload that has been asked for. A routine can await it.
class SceneOperation : public Wait {
  public:
    bool IsDone() const { return state->done; }
    bool IsOver() override { return IsDone(); }
    // Keeps a loaded scene from appearing until this is set again.
    void AllowActivation(bool allow) const { state->allowed = allow; }

  private:
    friend class Scenes;

    struct State {
        std::string name;
        LoadMode mode = LoadMode::Single;
        bool unload = false;
        bool allowed = true;
        bool done = false;
        // A load held back is built while it waits, and its activation only joins it to the world.
        std::unique_ptr<Node> built;
        bool isBuildTried = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

// The scene tree: the loaded scenes of content/scenes, and the persistent nodes that outlive them.
// Loads, unloads and destruction all take effect at the end of the frame, when no callback is under way.
class Scenes : public Service {
  public:
    Scenes();

    static SceneOperation Load(std::string name, LoadMode mode = LoadMode::Single);
    static SceneOperation Unload(std::string name);
    static bool IsLoaded(std::string_view name);
    // A load of that scene has been asked for and has not yet taken effect.
    static bool IsLoading(std::string_view name);
    // Raised with the scene's name once its nodes have woken.
    static Event<const std::string&>& Loaded();

    // The scene that gets nodes made without a parent: the last one loaded singly, unless another is set.
    static Node& ActiveRoot();
    static const std::string& ActiveName() { return ActiveRoot().Name(); }
    static void SetActive(std::string_view name);
    // Moves the node out of its scene, so that it outlives every load.
    static void KeepAcrossLoads(Node& node);
    // Above the persistent nodes and all scenes. Its scale turns layout units into world units.
    static Node& WorldRoot();

    // The first T on a node that is active in the tree. It walks everything, so keep the result.
    template <class T>
    static Handle<T> FindComponent() {
        return WorldRoot().GetComponentInChildren<T>();
    }

    void Run(Phase phase) override;

  private:
    friend class Node;
    friend class Runtime;

    void DestroyLater(Node& node) { doomed.emplace_back(node); }
    void DestroyDoomed();
    void NotifyComponents(AppEvent event);
    void TearDownAll();

    SceneOperation Request(SceneOperation::State state);
    void CarryOutRequests();
    void LoadNow(const std::string& name, LoadMode mode, std::unique_ptr<Node> built);
    std::vector<Handle<Node>> LoadedScenes() const;
    Handle<Node> FindScene(std::string_view name) const;

    Node world{""};
    Handle<Node> persistent;
    Handle<Node> active;
    std::vector<Handle<Node>> doomed;
    std::vector<SceneOperation> requests;
    Event<const std::string&> loaded;
};

}  // namespace engine
