/*
 * Looks a handler up by name in the schema of a component's type, and later calls it on that
 * component through Guarded, under the handler's name.
 */
#include "engine/scene/action.h"

#include "engine/core/guarded.h"
#include "engine/scene/schema.h"

namespace engine {

Action Action::Of(Component& target, std::string_view handler, std::string argument) {
    Action action;
    action.handler = target.Type() ? target.Type()->schema.FindHandler(handler) : nullptr;
    // The target is set only together with a handler, so Call needs to test just `target` before
    // it uses `handler`.
    if (action.handler) {
        action.target = target;
        action.argument = std::move(argument);
    }
    return action;
}

void Action::Call(const std::string& text) const {
    if (target) {
        Guarded(target.Get(), handler->name, [&] { handler->call(*target, text); });
    }
}

}  // namespace engine
