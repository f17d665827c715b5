#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace engine {

// A baked sound or piece of music.
struct AudioClip {
    std::string name;  // Without its group.
    std::filesystem::path file;
    float length = 0;   // In seconds.
    int playLimit = 0;  // How many plays of it should overlap at most; 0 for any number.
};

// The list of the clips in content/sounds. A clip lives as long as the runtime.
class AudioClips : public Service {
  public:
    AudioClips();

    // The clip at a path such as "FX/02", or null.
    static const AudioClip* Find(std::string_view path);
    // An empty group is a failure.
    static std::vector<const AudioClip*> InGroup(std::string_view group);

  private:
    std::map<std::string, AudioClip, std::less<>> byPath;
};

}  // namespace engine
