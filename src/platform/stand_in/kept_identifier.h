#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// An identifier that a phone keeps for good, and a desktop in a file of the data folder. It is read once a run, and
// made and kept when the file is missing or empty. A file that cannot be read or written is said once and left as it
// is; an identifier of this run alone stands in for it, so that the game goes on.
class KeptIdentifier {
  public:
    KeptIdentifier(const char* fileName, std::function<std::string()> make)
        : fileName(fileName), make(std::move(make)) {}

    const std::string& Get();

  private:
    const char* fileName;
    std::function<std::string()> make;
    std::optional<std::string> value;
};

}  // namespace platform
