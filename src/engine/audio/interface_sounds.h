#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

// The sounds that widgets make by themselves, such as a button's click, under one volume.
class InterfaceSounds : public Service {
  public:
    // Plays the clip at a path such as "FX/02". An empty path is silence, and an unknown one a failure.
    static void Play(std::string_view path, float volumeScale = 1);

    // The path of the usual click, which is empty until the game chooses one.
    static const std::string& Click() { return Use<InterfaceSounds>().click; }
    static void SetClick(std::string path) { Use<InterfaceSounds>().click = std::move(path); }

    static float Volume() { return Use<InterfaceSounds>().volume; }
    static void SetVolume(float volume) { Use<InterfaceSounds>().volume = volume; }

  private:
    std::string click;
    float volume = 1;
};

}  // namespace engine
