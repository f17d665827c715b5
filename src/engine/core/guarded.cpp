/*
 * Reports an exception that left a callback as a failure, naming any owner left.
 */
#include "engine/core/guarded.h"

#include "engine/core/log.h"

namespace engine {

void ReportEscaped(const std::exception& error, const Object* owner, std::string_view what) {
    LogFailure("{} in {}{}", error.what(), what, owner ? " of " + owner->Description() : "");
}

}  // namespace engine
