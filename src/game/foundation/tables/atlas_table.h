#pragma once

#include <string>
#include <vector>

#include "game/foundation/tables/table_manager.h"

namespace frizo {

// A set of sprites. Sprite names are unique over the whole game, so showing one never takes its atlas.
struct UIAtlas {
    std::string name;

    JSON_FIELDS(name)
};

struct FrizoAtlasData {
    std::vector<UIAtlas> listAtlas;

    FrizoAtlasData Clone() const { return *this; }

    JSON_FIELDS(listAtlas)
};

// The atlases that tables and screens refer to by name.
class FrizoAtlasTable : public FrizoTableObject {
  public:
    static constexpr auto kFile = "atlases.json";

    FrizoAtlasData atlasData;

    // The last of that name, or null.
    const UIAtlas* GetAtlas(std::string_view AtlasName) const {
        const auto& atlases = atlasData.listAtlas;
        const auto found = std::ranges::find(atlases.rbegin(), atlases.rend(), AtlasName, &UIAtlas::name);
        return found == atlases.rend() ? nullptr : &*found;
    }

    JSON_FIELDS(atlasData)
};

}  // namespace frizo
