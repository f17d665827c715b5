#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Whether a search also looks at nodes whose active flag is clear, and below them.
enum class Inactive { Skip, Include };
// What stays the same when a node gets another parent.
enum class Keep { Local, World };

// A named place in the scene tree. It owns its children and components; everything else holds a Handle.
class Node final : public Object {
  public:
    // Relative to the parent: layout units with y up, and degrees anticlockwise.
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;

    // A node outside every scene, which is never active in the tree. In a scene use CreateChild or Instantiate.
    explicit Node(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // The names from the scene down, with slashes.
    std::string Path() const;
    std::string Description() const override { return Path(); }

    // The node's own flag.
    bool IsActive() const { return active; }
    // Whether the node and all above it are active, in a scene.
    bool IsActiveInTree() const { return activeInTree; }
    // Wakes, enables and disables the components below inside this call.
    void SetActive(bool activate);
    // Disables and destroys the node with all below it at the end of the frame.
    void Destroy();

    Handle<Node> Parent() const { return parent; }
    // Makes it the last child of that node.
    void SetParent(Handle<Node> newParent, Keep keep = Keep::Local);
    Node& CreateChild(std::string childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    // A copy, safe to walk while the children change.
    std::vector<Handle<Node>> Children() const;
    // For walks that change nothing.
    std::span<const std::unique_ptr<Node>> OwnedChildren() const { return children; }
    std::span<const std::unique_ptr<Component>> OwnedComponents() const { return components; }
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    // The node at a path such as "Card/Title", or none. Each name means the nearest descendant that has it, so steps
    // may be left out; "." is the node itself and ".." its parent.
    Handle<Node> Find(std::string_view path);

    Transform LocalTransform() const { return Transform::From(position, rotation, scale); }
    // From the node's own space to world units.
    Transform WorldTransform() const;
    // In world units (640 layout units), from the centre of the screen.
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 world);
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

    // On an active node the component wakes inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(Attach(std::move(component), registeredType<T>, Component::HooksOf<T>()));
    }

    template <class T>
    Handle<T> GetComponent() const {
        return static_cast<T*>(FindComponent(&Is<T>));
    }

    template <class T>
    T& GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    // On this node or the nearest above it.
    template <class T>
    Handle<T> GetComponentInParent() const {
        return static_cast<T*>(FindComponentAbove(&Is<T>));
    }

    // The first on this node or below it, depth first. The node's own flag is not looked at.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindComponentBelow(&Is<T>, inactive));
    }

    // All on this node and below it, depth first.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Handle<T>> found;
        for (Component* const component : FindComponentsBelow(&Is<T>, inactive)) {
            found.emplace_back(static_cast<T*>(component));
        }
        return found;
    }

    // Calls the handler of that name on each of the node's components that has one. False when none has.
    bool CallHandler(std::string_view handler, const std::string& argument = {});

  private:
    friend class Scenes;
    friend class TreeCopier;

    using Filter = bool (*)(const Component&);

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    Component& Attach(std::unique_ptr<Component> component, const ComponentType* type, Component::Hooks hooks);
    Component* FindComponent(Filter filter) const;
    Component* FindComponentAbove(Filter filter) const;
    Component* FindComponentBelow(Filter filter, Inactive inactive) const;
    std::vector<Component*> FindComponentsBelow(Filter filter, Inactive inactive) const;
    void CollectComponents(Filter filter, Inactive inactive, std::vector<Component*>& found) const;
    Node* FindDescendant(std::string_view wanted) const;

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(bool nowActive, std::vector<Handle<Component>>& affected);
    // Destroys it now, without disabling anything.
    void TearDown();

    std::string name;
    Node* parent = nullptr;
    mutable Node* twin = nullptr;  // Its copy, while a tree is being copied.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Node>> children;
    bool active = true;
    bool activeInTree = false;
    bool tornDown = false;
};

// Copies a template or any other node with all below it, and makes it the last child of `parent` (of the active
// scene without one). References within the copied tree lead to the copies. An active copy wakes inside the call.
Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent = nullptr);
// The same, but the copy's active flag is clear, so it can be set up before it wakes.
Handle<Node> InstantiateInactive(Handle<Node> original, Handle<Node> parent = nullptr);

}  // namespace engine
