/*
 * Moves straight-alpha pictures between PNG and memory through libpng's simplified API, and edits
 * them for texture filtering. Pixels lie row after row without gaps, so the buffer goes to libpng
 * as it is, and a failed libpng call becomes an exception with its message. BleedColour has to
 * come before Halved to be of use there, because Halved averages colour without regard to alpha.
 */
#include "bake/art/image.h"

#include <png.h>

#include <algorithm>
#include <array>

namespace bake {
namespace {

void Check(int succeeded, const png_image& png) {
    if (!succeeded) {
        throw std::runtime_error(std::string("PNG: ") + png.message);
    }
}

// The mean colour around a pixel, weighted by how visible each neighbour is.
Pixel ColourAround(const Image& image, int x, int y) {
    constexpr int kReach = 2;
    int red = 0;
    int green = 0;
    int blue = 0;
    int weight = 0;
    for (int row = std::max(0, y - kReach); row <= std::min(image.height - 1, y + kReach); ++row) {
        for (int column = std::max(0, x - kReach); column <= std::min(image.width - 1, x + kReach); ++column) {
            const Pixel& pixel = image.At(column, row);
            red += pixel.red * pixel.alpha;
            green += pixel.green * pixel.alpha;
            blue += pixel.blue * pixel.alpha;
            weight += pixel.alpha;
        }
    }
    // A red of 200 at alpha 255 and one of 100 at alpha 85 give (51000 + 8500) / 340 = 175. With
    // no visible neighbour the weight is 0, and the pixel stays clear black.
    return weight == 0 ? Pixel() : Pixel{uint8_t(red / weight), uint8_t(green / weight), uint8_t(blue / weight), 0};
}

}  // namespace

Image Image::LoadPng(const Path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    Check(png_image_begin_read_from_file(&png, file.c_str()), png);
    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height);
    Check(png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr), png);
    return image;
}

void Image::BleedColour() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).alpha == 0) {
                // Working in place is sound because the new colour keeps alpha 0: it weighs
                // nothing when later pixels look at it, so colour spreads two pixels and no
                // further.
                At(x, y) = ColourAround(*this, x, y);
            }
        }
    }
}

// The target needs `padding` spare pixels on each side of the picture, since At checks no bounds.
// The picture must not be empty, or the clamps have no valid range.
void Image::Paste(const Image& picture, int left, int top, int padding) {
    for (int y = -padding; y < picture.height + padding; ++y) {
        const int row = std::clamp(y, 0, picture.height - 1);
        for (int x = -padding; x < picture.width + padding; ++x) {
            At(left + x, top + y) = picture.At(std::clamp(x, 0, picture.width - 1), row);
        }
    }
}

Image Image::Halved() const {
    // Odd sizes round up: a width of 5 gives 3, and the last column reads column 4 twice because
    // `right` is held at 4.
    Image half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const std::array four = {At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, below), At(right, below)};
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue, &Pixel::alpha}) {
                half.At(x, y).*channel =
                    (four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel) / 4;
            }
        }
    }
    return half;
}

std::string Image::ToPng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound; the write replaces it with the true size, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    Check(png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr), png);
    bytes.resize(size);
    return bytes;
}

}  // namespace bake
