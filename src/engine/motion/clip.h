#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/motion/curve.h"
#include "engine/motion/property.h"

namespace engine {

class MarkupReader;

// The course of one property of one node through a clip.
struct Track {
    // How its values relate to the node's pose.
    enum class Mode { Replace, Add, Multiply };

    std::string node;
    bool optional = false;
    Property property;
    Mode mode = Mode::Replace;
    Curve curve;
    std::vector<SpriteRef> sprites;  // What the values of a sprite track's curve stand for.
    std::string where;
};

struct ClipEvent {
    enum class Kind { Call, Sound, Emit, Named };

    float time = 0;
    Kind kind = Kind::Call;
    std::string name;  // Of the handler, the sound or the event.
    std::string argument;
    std::string node;
    std::string where;
};

// An authored animation, or a skin, which is one that stands still. See docs/motion.md.
struct Clip {
    // Throws ContentError.
    static Clip Read(const Element& element);

    std::string name;
    bool isSkin = false;
    float length = 0;
    bool loop = false;
    int layer = 0;
    std::string next;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // In the order of their times.
    std::string where;
};

using ClipList = std::vector<std::shared_ptr<const Clip>>;

// The sets of clips in content/clips, each read on first use.
class ClipSets : public Service {
  public:
    ClipSets();
    ~ClipSets() override;

    // Throws when there is no such set or it has a mistake.
    static const ClipList& Get(std::string_view path);

  private:
    std::unique_ptr<MarkupReader> reader;
    std::map<std::string, ClipList, std::less<>> sets;
};

}  // namespace engine
