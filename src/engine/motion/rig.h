#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/clip.h"

namespace engine {

// For each call that a clip makes, as "file:line: Handler", whether any tree surveyed so far has its handler.
// One is enough, because templates share sets of which each plays only some clips.
using HandlerSurvey = std::map<std::string, bool>;

// Clips fitted to one template: which properties they animate, and what the template has in each.
// All copies of the template share it.
class Rig {
  public:
    static constexpr int kNone = -1;

    struct Slot {
        std::string node;
        Property property;
        PropertyValue pose;
    };

    struct Fitted {
        std::shared_ptr<const Clip> clip;
        std::vector<int> slots;  // One for each track; kNone where an optional node is missing.
    };

    // Fits the clips to the tree below `root`. Each replaces any of the same name. Throws ContentError.
    void Add(const ClipList& added, Node& root);

    void SurveyHandlers(Node& root, HandlerSurvey& survey) const;

    // Null when there is none.
    std::shared_ptr<const Fitted> FindClip(std::string_view name) const { return Find(clips, name); }
    std::shared_ptr<const Fitted> FindSkin(std::string_view name) const { return Find(skins, name); }
    const std::string& FirstClipName() const { return firstClipName; }
    const std::vector<Slot>& Slots() const { return slots; }

  private:
    class Fitter;
    using Index = std::map<std::string, std::shared_ptr<const Fitted>, std::less<>>;

    static std::shared_ptr<const Fitted> Find(const Index& index, std::string_view name);

    std::vector<Slot> slots;
    Index clips;
    Index skins;
    std::string firstClipName;
};

}  // namespace engine
