#pragma once

#include <memory>

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "game/foundation/prelude.h"

namespace frizo {

// Every manager of a scene is reached through SceneInstance<T>(), whatever its accessor is called: T::Instance(),
// T::I() and T::instance are names over this one lookup.
template <class T>
Handle<T>& SceneInstanceSlot() {
    static Handle<T> instance;
    return instance;
}

// The T that claimed the slot, or else the first active one of the loaded scenes, remembered while it lives. Empty,
// without a message, when there is none.
template <class T>
Handle<T> SceneInstance() {
    Handle<T>& instance = SceneInstanceSlot<T>();
    if (!instance) {
        instance = Scenes::FindComponent<T>();
    }
    return instance;
}

// For a manager that must be found while its node is hidden: called from its Awake, it takes the slot.
template <class T>
void ClaimSceneInstance(T* self) {
    SceneInstanceSlot<T>() = Handle<T>(self);
}

// A static member named `instance`, for the managers that are reached by that name: it reads like a handle.
template <class T>
struct SceneRef {
    T& operator*() const { return *SceneInstance<T>(); }
    T* operator->() const { return SceneInstance<T>().operator->(); }
    explicit operator bool() const { return static_cast<bool>(SceneInstance<T>()); }
    operator Handle<T>() const { return SceneInstance<T>(); }
};

// Base of a manager that lives in a scene and is reached through T::Instance().
template <class T>
class SingletonMono : public Component {
  public:
    // Empty, with a warning, when the loaded scenes hold none.
    static Handle<T> Instance() {
        const Handle<T> instance = SceneInstance<T>();
        if (!instance) {
            LogWarning("Error :: Instance typeof {} wasn't found", TypeName(typeid(T)));
        }
        return instance;
    }

    static bool IsInstantiate() { return static_cast<bool>(Instance()); }
};

// Base of an object outside the scenes that is made on first use and lasts for the run, across the app's restarts.
template <class T>
class Singleton : public Service {
  public:
    static T& Instance() {
        if (!FindService<T>()) {
            SetInstance(std::make_unique<T>()).Init();
        }
        return *FindService<T>();
    }

    static T& SetInstance(std::unique_ptr<T> instance) { return Install<T>(std::move(instance)); }

    virtual void Init() = 0;
};

}  // namespace frizo
