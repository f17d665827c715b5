#pragma once

#include <map>

#include "engine/content/markup.h"

namespace bake {

// What a drawing may refer to: the elements that have an id, and the style sheets.
struct Definitions {
    // Takes in everything below the element, which must outlive this. A later id hides an earlier one.
    void Add(const engine::Element& parent);

    std::map<std::string, const engine::Element*, std::less<>> byId;
    std::vector<const engine::Element*> styles;
};

// The markup of a drawing followed by that of the definitions it reaches. Leaving out the others means that an edit
// draws again only the sprites that it changes. The drawing's own ids hide those of the definitions.
std::string SelfContainedSvg(const engine::Element& drawing, const Definitions& definitions);

}  // namespace bake
