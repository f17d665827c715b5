#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/handle.h"

namespace engine {

// The steps of a frame, in order.
enum class Phase {
    Input,
    Start,
    Update,
    DelayedCalls,
    Routines,
    Tweens,
    Clips,
    LateUpdate,
    Draw,
    EndOfFrame,
    Destruction,
    Commit,
    Outgoing,
};

enum class AppEvent { FocusGained, FocusLost, Paused, Resumed, Quitting };

// Something that exists once for each Runtime and outlives every scene: a scheduler, a cache, a device.
class Service : public Object {
  public:
    virtual void Run(Phase /*phase*/) {}
    // Called after the components have heard of the event, so that what they saved can be committed.
    virtual void OnAppEvent(AppEvent /*event*/) {}
};

namespace detail {

size_t NewServiceSlot();
Service* FindService(size_t slot);
Service& InstallService(size_t slot, std::unique_ptr<Service> service);
[[noreturn]] void ThrowNoService(const std::type_info& type);

template <class T>
size_t ServiceSlot() {
    static const size_t slot = NewServiceSlot();
    return slot;
}

}  // namespace detail

// Makes this the current runtime's T. For an interface name it: Install<Store>(std::make_unique<DesktopStore>()).
template <class T>
T& Install(std::type_identity_t<std::unique_ptr<T>> service) {
    return static_cast<T&>(detail::InstallService(detail::ServiceSlot<T>(), std::move(service)));
}

// The current runtime's T, or null when nothing has made one or there is no runtime.
template <class T>
T* FindService() {
    return static_cast<T*>(detail::FindService(detail::ServiceSlot<T>()));
}

// The current runtime's T. One that was not installed is made on first use: by `T::MakeDefault()` when T has that
// (an interface names its stand-in this way), else by its default constructor.
template <class T>
T& Use() {
    if (T* const service = FindService<T>()) {
        return *service;
    }
    if constexpr (requires { T::MakeDefault(); }) {
        return Install<T>(T::MakeDefault());
    } else if constexpr (std::is_default_constructible_v<T>) {
        return Install<T>(std::make_unique<T>());
    } else {
        detail::ThrowNoService(typeid(T));
    }
}

}  // namespace engine
