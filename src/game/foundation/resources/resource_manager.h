#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/draw/atlas.h"
#include "game/foundation/prelude.h"
#include "game/foundation/ui_types.h"

namespace frizo {

// Finds the templates of the out-game side by their paths below content/templates. A template that is not there yields
// an empty handle; one that is found is copied with Instantiate.
class FrizoResourceManager : public Component {
  public:
    static Handle<FrizoResourceManager> Instance();

    static Handle<Node> LoadPrefabFolderAssets(std::string_view path);
    // Pictures are sprites, whose names are unique, so only the last step of the path counts.
    static SpriteRef LoadTextureFolderAssets(std::string_view path);
    static Handle<Node> LoadUIPrefab(std::string_view uifullpath);
    // The template that is named like the type, in the folder `path`, or for the Team_ types in its "Team/".
    static Handle<Node> LoadPopUpPrefab(std::string_view path, eOutGamePopUpUIType popupType);

    // Remembers what it found, and what it did not.
    Handle<Node> LoadGameObject(std::string_view _path);
    // A new instance of that background, for the caller to parent and place. Empty when there is none.
    Handle<Node> LoadEpisodeBackground(std::string_view name, int sortingorder, std::string_view layername);
    // For a change of scene: forgets what was loaded.
    void ClearAllTexture();

  private:
    std::map<std::string, Handle<Node>, std::less<>> dCachedLoadedGameObjects;
};

}  // namespace frizo
