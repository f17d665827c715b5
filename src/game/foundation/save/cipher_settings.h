#pragma once

#include <string>

namespace frizo {

// What the keys of the saved values are derived from. Both come from the build's configuration.
std::string StorePassPhrase();
std::string StoreSalt();

}  // namespace frizo
