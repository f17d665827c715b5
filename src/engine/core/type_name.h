#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The class's name for a message, without its namespace; for a pointer, the name of what it points at.
std::string TypeName(const std::type_info& type);

}  // namespace engine
