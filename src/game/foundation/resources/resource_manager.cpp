/*
 * Looks up templates and sprites by path and returns what it finds. The static loaders search anew
 * at each call, while LoadGameObject keeps its results in a map on the component.
 * LoadEpisodeBackground builds on that map and is the one loader that makes a copy.
 */
#include "game/foundation/resources/resource_manager.h"

#include "engine/draw/panel.h"
#include "game/foundation/basics/singleton.h"

namespace frizo {
namespace {

// Both folders end in a slash because the path is appended directly.
constexpr std::string_view kPrefabFolder = "Common/Prefabs/";
constexpr std::string_view kEpisodeFolder = "Common/Episode/";

}  // namespace

REGISTER_COMPONENT(FrizoResourceManager);

Handle<FrizoResourceManager> FrizoResourceManager::Instance() {
    return SceneInstance<FrizoResourceManager>();
}

Handle<Node> FrizoResourceManager::LoadPrefabFolderAssets(std::string_view path) {
    return Templates::Find(std::string(kPrefabFolder).append(path));
}

SpriteRef FrizoResourceManager::LoadTextureFolderAssets(std::string_view path) {
    // "UI/Icons/coin" gives "coin". Without a slash rfind returns npos, which wraps to 0 when 1 is
    // added, so the whole path is the name.
    return {SpriteFrame::Find(path.substr(path.rfind('/') + 1))};
}

Handle<Node> FrizoResourceManager::LoadUIPrefab(std::string_view uifullpath) {
    return Templates::Find(uifullpath);
}

Handle<Node> FrizoResourceManager::LoadPopUpPrefab(std::string_view path, eOutGamePopUpUIType popupType) {
    // The enumerator's own text is part of the path, so renaming one means renaming its template.
    // No slash is added after `path`, which has to bring its own.
    const std::string name = EnumName(popupType);
    const bool isTeamPopup = name.starts_with("eOutGamePopUpUIType_Team_");
    return Templates::Find(fmt::format("{}{}{}", path, isTeamPopup ? "Team/" : "", name));
}

Handle<Node> FrizoResourceManager::LoadGameObject(std::string_view _path) {
    if (_path.empty()) {
        return nullptr;
    }
    // One lookup both finds an entry and reserves an empty one. If the search then fails, the
    // empty handle stays and the path is not searched again until ClearAllTexture.
    const auto [entry, isNew] = dCachedLoadedGameObjects.try_emplace(std::string(_path));
    if (isNew) {
        LogDebug("Load GameObject Path : {}", _path);
        entry->second = Templates::Find(_path);
    }
    return entry->second;
}

Handle<Node> FrizoResourceManager::LoadEpisodeBackground(std::string_view name, int sortingorder,
                                                         std::string_view layername) {
    const Handle<Node> background = LoadGameObject(std::string(kEpisodeFolder).append(name));
    if (!background) {
        return nullptr;
    }
    const Handle<Node> instance = Instantiate(background);
    // Layer and order are set on the copy, which leaves the cached template as it was for the next
    // caller.
    Panel& panel = instance->GetOrAddComponent<Panel>();
    panel.SetLayer(layername);
    panel.SetOrder(sortingorder);
    return instance;
}

// Drops remembered misses as well, so the next LoadGameObject searches again. It also stops the
// routines of this component.
void FrizoResourceManager::ClearAllTexture() {
    dCachedLoadedGameObjects.clear();
    StopAllRoutines();
}

}  // namespace frizo
