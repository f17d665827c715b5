#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/service.h"

namespace engine {

class Wait;

// Names a running routine, to stop it by.
enum class RoutineId : uint64_t { None = 0 };

// Where a chain of nested routines stands: the innermost one and what it waits for.
struct Suspension {
    std::coroutine_handle<> innermost;
    Wait* wait = nullptr;
};

// Work that spans frames. It does nothing until Component::StartRoutine starts it or another routine awaits it.
//
// Take parameters by value: references dangle after the first wait. For the same reason never write one as a lambda
// with captures; make it a member function.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    };

    struct promise_type {
        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    // Awaiting a routine runs it at once and goes on in the frame in which it ends.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

  private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Base of what a routine can wait for. IsOver is asked once a frame, from the next frame on.
class Wait {
  public:
    virtual ~Wait() = default;
    virtual bool IsOver() = 0;
    virtual Phase ResumesIn() const { return Phase::Routines; }

    // A wait that is over from the start takes no frame.
    bool await_ready() { return IsOver(); }
    void await_suspend(Routine::Frame frame) { *frame.promise().suspension = {frame, this}; }
    void await_resume() const {}
};

class [[nodiscard]] NextFrame : public Wait {
  public:
    bool IsOver() override { return true; }
    bool await_ready() const { return false; }
};

// Until the frame has been drawn.
class [[nodiscard]] EndOfFrame : public NextFrame {
  public:
    Phase ResumesIn() const override { return Phase::EndOfFrame; }
};

// Game time; at least until the next frame.
class [[nodiscard]] Seconds : public NextFrame {
  public:
    explicit Seconds(float seconds);
    bool IsOver() override;

  private:
    double end;
};

// Unscaled time, which also passes while the game is paused; at least until the next frame.
class [[nodiscard]] RealSeconds : public NextFrame {
  public:
    explicit RealSeconds(float seconds);
    bool IsOver() override;

  private:
    double end;
};

class [[nodiscard]] Until : public Wait {
  public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool IsOver() override { return condition(); }

  private:
    std::function<bool()> condition;
};

class [[nodiscard]] While : public Until {
  public:
    using Until::Until;
    bool IsOver() override { return !Until::IsOver(); }
};

// A value that a callback will deliver. Copies share it, so the callback stays safe after the routine has ended.
//
//     Pending<int> code;
//     store.Buy(product, code.Setter());
//     if (co_await code != 0) { ... }
//
// A plain Pending<> only waits; its setter takes and ignores any arguments.
template <class T = std::monostate>
class Pending : public Wait {
  public:
    void Set(T result = T()) const { *value = std::move(result); }
    bool IsOver() override { return value->has_value(); }
    T await_resume() const { return **value; }

    auto Setter() const {
        return [value = value]<class... Args>(Args&&... args) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                value->emplace();
            } else {
                value->emplace(std::forward<Args>(args)...);
            }
        };
    }

  private:
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

}  // namespace engine
