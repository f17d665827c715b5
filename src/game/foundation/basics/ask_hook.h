#pragma once

#include <functional>
#include <utility>

#include "game/foundation/prelude.h"

namespace frizo {

// A question that a lower manager asks of a component above it, which it may not include. The component answers from
// its Awake to its OnDestroy; a later one takes the question over, and an earlier one that goes leaves it alone. While
// no one answers, the asker does as it does when that component is absent.
template <class Signature>
class AskHook {
  public:
    using Answer = std::function<Signature>;

    void Set(const Object* owner, Answer answer) {
        this->owner = Handle<const Object>(owner);
        this->answer = std::move(answer);
    }

    // Only the component that set it clears it.
    void Clear(const Object* owner) {
        if (this->owner.Get() == owner) {
            this->owner = {};
            answer = nullptr;
        }
    }

    explicit operator bool() const { return owner && answer; }

    template <class... Args>
    decltype(auto) operator()(Args&&... args) const {
        return answer(std::forward<Args>(args)...);
    }

  private:
    Handle<const Object> owner;
    Answer answer;
};

}  // namespace frizo
