#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// A picture that shapes are cut from. It reaches the graphics card only when a window first draws with it.
struct Texture : Object {
    std::filesystem::path file;
    bool grey = false;          // The file with its colours drained.
    bool isBackground = false;  // One picture that fills the screen, not worth keeping once that has gone.

    // Without a file: RGBA rows from the top, their colours already multiplied by their alpha, so that they go to the
    // graphics card as they are; and a revision that rises whenever they change.
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int revision = 0;
};

}  // namespace engine
