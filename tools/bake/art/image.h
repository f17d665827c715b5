#pragma once

#include <cstdint>

#include "bake/files.h"

namespace bake {

// Straight alpha, in the byte order of a PNG.
struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
};

// A picture in memory.
class Image {
  public:
    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}
    static Image LoadPng(const Path& file);

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    // Gives clear pixels the colour of visible neighbours, so that filtering draws no dark fringe.
    void BleedColour();
    // Copies the picture in and repeats its edge `padding` pixels outwards, so that filtering finds no neighbour.
    void Paste(const Image& picture, int left, int top, int padding);
    // Each pixel is the mean of four.
    Image Halved() const;
    std::string ToPng() const;

    const int width;
    const int height;

  private:
    std::vector<Pixel> pixels;
};

}  // namespace bake
