#pragma once

#include <string>

namespace frizo {

// The addresses of the older, form-based request layer.
class FrizoWWWUtil {
  public:
    // The content server's base address, ending in "AOS/".
    static std::string GetAssetBundleURL();
};

}  // namespace frizo
