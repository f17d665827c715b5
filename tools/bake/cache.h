#pragma once

#include <functional>

#include "bake/files.h"

namespace bake {

// Keeps the results of slow work in files named after their inputs. Threads and processes may share one folder.
class Cache {
  public:
    // Uses the folder that FRIZO_BAKE_CACHE names, or else this one.
    explicit Cache(Path defaultFolder);

    // The file with the result for `input`, which must hold all that the result depends on. Calls `make` if need be.
    Path Get(std::string_view input, const std::function<std::string()>& make) const;
    // Removes the results that were used longest ago while the folder is over its size limit.
    void Trim() const;

  private:
    Path folder;
};

}  // namespace bake
