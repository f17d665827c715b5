#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class Node;
struct ComponentType;
template <class T>
class Schema;

namespace detail {

// Concepts, so that an override that is private or overloaded counts as one and is no error.
template <class T>
concept InheritsStart = std::same_as<decltype(&T::Start), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;

}  // namespace detail

// What a component is to drawing, whose walk over the tree has no time to ask for classes.
enum class DrawRole : uint8_t { None, Panel, Drawable, Mask };

// A piece of behaviour or appearance on a node. It is *live* while it is enabled and its node is active in the tree.
//
// A template's components are built once and then copied field by field (see schema.h), so a constructor only sets
// defaults; everything else belongs in Awake.
class Component : public Object {
  public:
    static void Describe(Schema<Component>& /*schema*/) {}

    Node& GetNode() const { return *node; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsLive() const { return live; }

    // Runs the routine at once up to its first wait. It ends when the node is deactivated or destroyed; starting one
    // on an inactive node is a failure.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Calls back after that much game time, in a later frame, also when the node is inactive by then.
    void Invoke(float seconds, std::function<void()> callback, std::string name = {});
    // Without a name these two mean all of the component's delayed calls.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

    // Null for a class that is not registered.
    const ComponentType* Type() const { return type; }
    DrawRole GetDrawRole() const { return drawRole; }
    std::string Description() const override;

    // Once, when the node first becomes active in the tree, even if the component is disabled. Everything that one
    // call activates wakes, parents first, before any of it is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    // Every frame while live, in the order of enabling.
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Not called when a whole scene is torn down, so that this sets no game logic off.
    virtual void OnDisable() {}
    // For a component that woke, also when its scene is torn down. Only let go of things here.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Called on a template's own component once its fields are read. Throw to report a mistake with file and line.
    virtual void Validate() const {}

  protected:
    DrawRole drawRole = DrawRole::None;

  private:
    friend class Node;
    friend class Updater;
    friend class TreeCopier;

    // Which per-frame calls a class overrides. The others cost nothing.
    struct Hooks {
        bool start;
        bool update;
        bool lateUpdate;
    };

    template <class T>
    static constexpr Hooks HooksOf() {
        return {!detail::InheritsStart<T>, !detail::InheritsUpdate<T>, !detail::InheritsLateUpdate<T>};
    }

    void WakeOnce();
    // Enables or disables it when that is due.
    void Refresh();
    void SetLive(bool nowLive);
    void Retire();

    Node* node = nullptr;
    const ComponentType* type = nullptr;
    mutable Component* twin = nullptr;  // Its copy, while a tree is being copied.
    Hooks hooks{};
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool live = false;
    bool hasRoutines = false;
};

// Set by the registration of T.
template <class T>
inline const ComponentType* registeredType = nullptr;

}  // namespace engine
