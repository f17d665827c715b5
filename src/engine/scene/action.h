#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// An operation of a component that templates and clips call by name, with its argument as text.
struct HandlerInfo {
    std::string name;
    std::function<void(Component&, const std::string& argument)> call;
};

// A handler bound to its component, as a field such as a button's `onClick`. A template writes "OnClickPlay", or
// "OnClickTab 2" with an argument: the nearest component on that node or above it that has the handler gets the call.
// "Shop:OnClickClose" names the node.
class Action {
  public:
    // Empty when the component has no such handler.
    static Action Of(Component& target, std::string_view handler, std::string argument = {});

    explicit operator bool() const { return bool(target); }
    // Does nothing when it is empty. What the handler throws is counted as a failure.
    void operator()() const { Call(argument); }
    // With this argument, unless the template gave one: how a toggle passes its state.
    void operator()(const std::string& value) const { Call(argument.empty() ? value : argument); }

  private:
    template <class>
    friend struct FieldTraits;

    void Call(const std::string& text) const;

    Handle<Component> target;
    const HandlerInfo* handler = nullptr;
    std::string argument;
};

}  // namespace engine
