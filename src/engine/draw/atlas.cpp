/*
 * Loads the index of baked sprites into a service and answers look-ups by name. Each index line
 * becomes a frame that points at the textures of its page, and those pages live in the same
 * service. Sprite references hold a plain pointer to such a frame, with null for none.
 */
#include "engine/draw/atlas.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/draw/texture.h"

namespace engine {
namespace {

// Reads the size from the file's header, so that a run which never draws decodes no page.
Vec2 PngSize(const std::filesystem::path& file) {
    // A PNG starts with an 8-byte signature, then the length and type of its first chunk, 4 bytes
    // each; width and height follow.
    constexpr int kSizeOffset = 16;
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(kSizeOffset);
    const auto readBigEndian = [&stream] {
        uint32_t value = 0;
        for (size_t i = 0; i < sizeof value; ++i) {
            // The most significant byte comes first: 0, 0, 2, 0 gives 512.
            value = value << 8 | static_cast<uint8_t>(stream.get());
        }
        return value;
    };
    // Braces evaluate from left to right, which the two reads rely on: width first, then height.
    return {readBigEndian(), readBigEndian()};
}

// The index of the baked sprites.
class Atlas : public Service {
  public:
    Atlas() {
        std::ifstream index(folder / "sprites.txt");
        for (std::string line; std::getline(index, line);) {
            ReadFrame(line);
        }
    }

    const SpriteFrame* Find(std::string_view name) const {
        const auto found = frames.find(name);
        return found == frames.end() ? nullptr : &found->second;
    }

  private:
    struct Page {
        explicit Page(const std::filesystem::path& file) : size(PngSize(file)) {
            coloured.file = file;
            coloured.isBackground = file.filename().string().starts_with("backgrounds");
            grey.file = file;
            grey.grey = true;
        }

        Vec2 size;
        Texture coloured;
        Texture grey;
    };

    void ReadFrame(const std::string& line) {
        std::istringstream fields(line);
        SpriteFrame frame;
        std::string file;
        Vec2 corner;
        Vec2 extent;
        // Name and file end at tabs, so they may contain spaces.
        std::getline(fields, frame.name, '\t');
        std::getline(fields, file, '\t');
        fields >> corner.x >> corner.y >> extent.x >> extent.y >> frame.size.x >> frame.size.y;
        // The index lists the borders as left, top, right, bottom.
        fields >> frame.borderMin.x >> frame.borderMax.y >> frame.borderMax.x >> frame.borderMin.y;

        // The page's header is read only at its first mention. Map entries do not move, so the
        // texture pointers taken below stay valid as pages are added.
        const Page& page = pages.try_emplace(file, folder / file).first->second;
        const Vec2 texel(1 / page.size.x, 1 / page.size.y);
        // The index measures from the top, so the bottom edge has the larger v. On a 100 by 200
        // page, corner (10, 20) and extent (30, 40) give min (0.1, 0.3) and max (0.4, 0.1).
        frame.uv = {(corner + Vec2(0, extent.y)) * texel, (corner + Vec2(extent.x, 0)) * texel};
        frame.texture = &page.coloured;
        frame.greyTexture = &page.grey;
        frames.emplace(frame.name, frame);
    }

    std::filesystem::path folder = Runtime::Current().ContentDir() / "atlases";
    std::map<std::string, Page> pages;
    // `std::less<>` allows a look-up by string_view without building a string.
    std::map<std::string, SpriteFrame, std::less<>> frames;
};

bool MeansNone(std::string_view name) {
    return name.empty() || name == "-";
}

}  // namespace

const SpriteFrame* SpriteFrame::Find(std::string_view name) {
    return Use<Atlas>().Find(name);
}

SpriteRef SpriteRef::Named(std::string_view name) {
    const SpriteFrame* const frame = SpriteFrame::Find(name);
    if (!frame && !MeansNone(name)) {
        LogFailure("there is no sprite called {}", name);
    }
    return {frame};
}

const std::string& SpriteRef::Name() const {
    // Static, because the caller receives a reference.
    static const std::string kNone;
    return frame ? frame->name : kNone;
}

void FieldTraits<SpriteRef>::Read(SpriteRef& value, const FieldSource& source) {
    value.frame = SpriteFrame::Find(source.text);
    if (!value && !MeansNone(source.text)) {
        source.Reject("the name of a sprite");
    }
}

}  // namespace engine
