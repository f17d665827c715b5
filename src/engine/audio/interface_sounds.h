#pragma once

#include <string_view>

#include "engine/core/service.h"

namespace engine {

// The sounds that widgets make by themselves, such as a button's click, under one volume.
class InterfaceSounds : public Service {
  public:
    // Plays the clip at a path such as "FX/02". An empty path is silence, and an unknown one a failure.
    static void Play(std::string_view path, float volumeScale = 1);

    static float Volume() { return Use<InterfaceSounds>().volume; }
    static void SetVolume(float volume) { Use<InterfaceSounds>().volume = volume; }

  private:
    float volume = 1;
};

}  // namespace engine
