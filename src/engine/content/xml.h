#pragma once

#include <string_view>

#include "engine/content/markup.h"

namespace engine {

// The root element of an XML text exactly as it is written. Errors and `Element::where` use `name` for the file.
Element ParseXml(std::string_view text, std::string_view name);

}  // namespace engine
