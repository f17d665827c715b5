#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

// Says whether an object still exists. Objects take turns in a table of slots, and a slot's generation rises when its
// object ends, so a handle is plain data that costs nothing to copy.
struct Lifetime {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    auto operator<=>(const Lifetime&) const = default;

    static inline const uint32_t* generations = nullptr;
};

// Base of everything that a Handle can point at. Main thread only.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Lifetime GetLifetime() const { return lifetime; }
    // Names the object in a log message.
    virtual std::string Description() const;

    // Wraps a callback that may outlive this object, such as a server answer: afterwards it does nothing.
    //     network->Fetch(Bind([this](const Reply& reply) { Show(reply); }));
    template <class Callback>
    auto Bind(Callback callback) const {
        return [alive = lifetime, callback = std::move(callback)]<class... Args>(Args&&... args) mutable
            requires std::invocable<Callback&, Args...>
        {
            if (alive.IsAlive()) {
                callback(std::forward<Args>(args)...);
            }
        };
    }

  private:
    Lifetime lifetime;
};

class EmptyHandleError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

// A weak reference: it reads as empty once its target is destroyed, and using an empty one throws.
// T may be forward-declared wherever the handle is only stored, copied, tested or compared.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), lifetime(object ? object->GetLifetime() : Lifetime()) {}
    Handle(T& object) : Handle(&object) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : object(other.Get()), lifetime(other.GetLifetime()) {}

    // The target, or null. Don't keep the pointer beyond the current call.
    T* Get() const { return lifetime.IsAlive() ? object : nullptr; }
    Lifetime GetLifetime() const { return lifetime; }
    explicit operator bool() const { return lifetime.IsAlive(); }

    T& operator*() const {
        if (!lifetime.IsAlive()) {
            ThrowEmptyHandle(typeid(T*));
        }
        return *object;
    }
    T* operator->() const { return &**this; }

    // The target as a derived class; empty when it is none.
    template <class Derived>
    Handle<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    T* object = nullptr;
    Lifetime lifetime;
};

}  // namespace engine
