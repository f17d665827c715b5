#pragma once

#include "game/foundation/basics/singleton.h"

namespace frizo {

// Base of the component that hears the app's focus, pause and quit notifications and passes them on to listeners.
// A listener lasts until it is removed by its id or its owner is destroyed.
template <class T>
class MonoAppEvent : public Component {
  public:
    Event<bool> ApplicationFocus;
    Event<bool> ApplicationPause;
    Event<> ApplicationQuit;

    // The one that woke last.
    static Handle<T> Instance() { return SceneInstance<T>(); }

    void Awake() override {
        ClaimSceneInstance(static_cast<T*>(this));
        Init();
    }
    virtual void Init() {}

    void OnApplicationFocus(bool focused) override { ApplicationFocus.Raise(focused); }
    void OnApplicationPause(bool paused) override { ApplicationPause.Raise(paused); }
    void OnApplicationQuit() override { ApplicationQuit.Raise(); }

    ListenerId AddApplicationFocus(const Object* owner, Event<bool>::Listener listener) {
        return ApplicationFocus.Add(owner, std::move(listener));
    }
    ListenerId AddApplicationPause(const Object* owner, Event<bool>::Listener listener) {
        return ApplicationPause.Add(owner, std::move(listener));
    }
    ListenerId AddApplicationQuit(const Object* owner, Event<>::Listener listener) {
        return ApplicationQuit.Add(owner, std::move(listener));
    }

    void RemoveApplicationFocus(ListenerId id) { ApplicationFocus.Remove(id); }
    void RemoveApplicationPause(ListenerId id) { ApplicationPause.Remove(id); }
    void RemoveApplicationQuit(ListenerId id) { ApplicationQuit.Remove(id); }
};

}  // namespace frizo
