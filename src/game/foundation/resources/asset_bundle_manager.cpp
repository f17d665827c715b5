#include "game/foundation/resources/asset_bundle_manager.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/foundation/basics/singleton.h"
#include "game/foundation/resources/www_util.h"

namespace frizo {
namespace {

namespace fs = std::filesystem;
using Manager = FrizoAssetBundleManager;

constexpr uintmax_t kCacheLimitBytes = 500 * 1024 * 1024;
constexpr std::string_view kContentVersion = "A";
constexpr const char* kServedBundles[] = {"Android",   "Android.manifest",  "frizostage", "frizostage.manifest",
                                          "checkmate", "checkmate.manifest"};

constexpr std::pair<std::string_view, Manager::AssetKind> kKindsByExtension[] = {
    {".xml", Manager::AssetKind::GameObject},
    {".png", Manager::AssetKind::Texture},
    {".wav", Manager::AssetKind::AudioClip},
};

Manager::AssetKind KindOf(const fs::path& asset) {
    for (const auto& [extension, kind] : kKindsByExtension) {
        if (EqualsIgnoringCase(asset.extension().string(), extension)) {
            return kind;
        }
    }
    return Manager::AssetKind::TextAsset;
}

std::string BundleName(AssetBundleType type) {
    return ToLower(EnumName(type));
}

void RequireManifest(const AssetBundleManifest* manifest, const char* complaint) {
    if (!manifest) {
        Manager::IsInit = false;
        throw std::invalid_argument(complaint);
    }
}

void RecordAddress(const AssetBundleManifest& cdn, const std::string& name) {
    Manager::downloadInfoTable[name] = {
        .url = fmt::format("{}{}/{}", FrizoWWWUtil::GetAssetBundleURL(), kContentVersion, name),
        .hash = cdn.contains(name) ? cdn.at(name) : ""};
}

void RecordServedBundles(const AssetBundleManifest* cdn) {
    RequireManifest(cdn, "cdn Manifest is Null");
    for (const char* name : kServedBundles) {
        RecordAddress(*cdn, name);
    }
}

uintmax_t CachedBytes() {
    uintmax_t bytes = 0;
    std::error_code absent;
    for (const fs::directory_entry& file : fs::directory_iterator(DataFolder() / Manager::kCacheFolder, absent)) {
        bytes += file.file_size();
    }
    return bytes;
}

std::unique_ptr<Manager::Operation> MakeOperation(AssetBundleType type, std::string_view key,
                                                  Manager::Operation::EndCallback end) {
    const std::optional<std::string> path = AssetBundlePath::GetBundlePath(key);
    if (!path) {
        LogInfo("Not Find AssetBundle Path : {}", key);
        return nullptr;
    }
    return std::make_unique<Manager::Operation>(BundleName(type), *path, std::move(end));
}

}  // namespace

REGISTER_COMPONENT(FrizoAssetBundleManager);

Handle<FrizoAssetBundleManager> FrizoAssetBundleManager::Instance() {
    return SceneInstance<FrizoAssetBundleManager>();
}

void FrizoAssetBundleManager::Init() {
    if (!Instance()) {
        LogInfo("FrizoAssetBundleManager Is Null");
        return;
    }
    LogInfo("spaceFree : {}", fs::space(DataFolder()).available);
    LogInfo("maximumAvailableDiskSpace : {}", maximumAvailableDiskSpace);
    LogInfo("spaceOccupied : {}", CachedBytes());
    maximumAvailableDiskSpace = kCacheLimitBytes;
}

void FrizoAssetBundleManager::InitManifest(const AssetBundleManifest* local, const AssetBundleManifest* cdn) {
    downloadInfoTable.clear();
    RequireManifest(local, "local Manifest is Null");
    RecordServedBundles(cdn);
}

void FrizoAssetBundleManager::InitManifestWithLocalNull(const AssetBundleManifest* cdn) {
    downloadInfoTable.clear();
    RecordServedBundles(cdn);
    RecordAddress(*cdn, fmt::format("{}.txt", kContentVersion));
}

std::string FrizoAssetBundleManager::GetAssetBundleHash(const std::string& assetbundlename) {
    return downloadInfoTable.at(assetbundlename).hash;
}

std::optional<WebCall> FrizoAssetBundleManager::GetPatchWWW(const std::string& bundlename) {
    if (downloadWaitAssetBundles.contains(bundlename)) {
        return std::nullopt;
    }
    const AssetBundleDownPath& source = downloadInfoTable.at(bundlename);
    if (fs::exists(source.CacheFile())) {
        LogInfo("Caching AssetBundle : {} hash : {}", bundlename, source.hash);
        cacheloadingWWWKeys.push_back(bundlename);
        fs::last_write_time(source.CacheFile(), fs::file_time_type::clock::now());
    } else {
        LogInfo("Down AssetBundle : {} hash : {}", bundlename, source.hash);
    }
    return downloadWaitAssetBundles.try_emplace(bundlename, bundlename, source.url, source.hash).first->second.www;
}

void FrizoAssetBundleManager::AssetBundleSpecificPatch(AssetBundleType bundletype) {
    if (!loadedAssetBundles.contains(BundleName(bundletype))) {
        GetPatchWWW(BundleName(bundletype));
    }
}

bool FrizoAssetBundleManager::IsPatching() {
    return currentDownloadAssetBundle && downloadWaitAssetBundles.size() != cacheloadingWWWKeys.size();
}

bool FrizoAssetBundleManager::IsLoading() {
    return !IsPatching() && (!downloadWaitAssetBundles.empty() || currentDownloadAssetBundle);
}

void FrizoAssetBundleManager::ReloadAssetBundle(AssetBundleType type) {
    if (loadedAssetBundles.erase(BundleName(type)) > 0) {
        GetPatchWWW(BundleName(type));
    }
}

void FrizoAssetBundleManager::UnloadAssetBundle(AssetBundleType type) {
    if (const auto entry = loadedAssetBundles.find(BundleName(type)); entry != loadedAssetBundles.end()) {
        entry->second.assetBundle.reset();
    }
}

std::string FrizoAssetBundleManager::ReatText(const fs::path& strfilePath) {
    return ReadFile(strfilePath).value_or("");
}

const Bundle* FrizoAssetBundleManager::GetAssetBundle(const std::string& assetBundleName) {
    const auto entry = loadedAssetBundles.find(assetBundleName);
    if (entry == loadedAssetBundles.end() || !entry->second.assetBundle) {
        LogInfo("Bundle Null : {}", assetBundleName);
        return nullptr;
    }
    return &*entry->second.assetBundle;
}

BundleAsset FrizoAssetBundleManager::LoadAssetBundle(AssetKind kind, const std::string& bundlename, const Path& path) {
    return path && KindOf(*path) == kind ? LoadObjectFromAssetBundle(bundlename, path) : std::nullopt;
}

BundleAsset FrizoAssetBundleManager::LoadObjectFromAssetBundle(const std::string& bundlename, const Path& path) {
    const Bundle* const bundle = path ? GetAssetBundle(bundlename) : nullptr;
    return bundle ? bundle->Read(*path) : std::nullopt;
}

Handle<Node> FrizoAssetBundleManager::LoadGameObjectFromAssetBundle(const std::string& bundlename, const Path& path) {
    const BundleAsset markup = LoadAssetBundle(AssetKind::GameObject, bundlename, path);
    return markup ? Templates::FromText(*markup) : nullptr;
}

BundleAsset FrizoAssetBundleManager::LoadTextureFromAssetBundle(const std::string& bundlename, const Path& path) {
    return LoadAssetBundle(AssetKind::Texture, bundlename, path);
}

BundleAsset FrizoAssetBundleManager::LoadTextAssetFromAssetBundle(const std::string& bundlename, const Path& path) {
    return LoadAssetBundle(AssetKind::TextAsset, bundlename, path);
}

BundleAsset FrizoAssetBundleManager::LoadAudioClipFromAssetBundle(const std::string& bundlename, const Path& path) {
    return LoadAssetBundle(AssetKind::AudioClip, bundlename, path);
}

BundleAsset FrizoAssetBundleManager::LoadTableTextAsset(const std::string& fullpath) {
    return LoadTextAssetFromAssetBundle(BundleName(AssetBundleType::Table), fullpath);
}

BundleAsset FrizoAssetBundleManager::LoadAudioClip(AssetBundleType type, const std::string& name) {
    return LoadAudioClipFromAssetBundle(BundleName(type), name);
}

BundleAsset FrizoAssetBundleManager::LoadObject(AssetBundleType type, std::string_view name) {
    return LoadObjectFromAssetBundle(BundleName(type), AssetBundlePath(name).GetAssetBundlePath());
}

Handle<Node> FrizoAssetBundleManager::LoadGameObject(AssetBundleType type, std::string_view name) {
    return LoadGameObjectFromAssetBundle(BundleName(type), AssetBundlePath(name).GetAssetBundlePath());
}

BundleAsset FrizoAssetBundleManager::LoadTexture(AssetBundleType type, std::string_view name) {
    return LoadTextureFromAssetBundle(BundleName(type), AssetBundlePath(name).GetAssetBundlePath());
}

BundleAsset FrizoAssetBundleManager::LoadTextAsset(AssetBundleType type, std::string_view name) {
    return LoadTextAssetFromAssetBundle(BundleName(type), AssetBundlePath(name).GetAssetBundlePath());
}

BundleAsset FrizoAssetBundleManager::LoadObjectFromCharacter(int midx, std::string_view name) {
    return LoadObjectFromAssetBundle(kCharacterBundle, CharacterAssetBundlePath(midx, name).GetAssetBundlePath());
}

Handle<Node> FrizoAssetBundleManager::LoadGameObjectFromCharacter(int midx, std::string_view name) {
    return LoadGameObjectFromAssetBundle(kCharacterBundle, CharacterAssetBundlePath(midx, name).GetAssetBundlePath());
}

BundleAsset FrizoAssetBundleManager::LoadTextureFromCharacter(int midx, std::string_view name) {
    return LoadTextureFromAssetBundle(kCharacterBundle, CharacterAssetBundlePath(midx, name).GetAssetBundlePath());
}

BundleAsset FrizoAssetBundleManager::LoadTableTextAsset(std::string_view foldername, std::string_view filename) {
    return LoadTextAsset(AssetBundleType::Table, std::string(foldername).append(filename));
}

BundleAsset FrizoAssetBundleManager::LoadStageTextAsset(std::string_view filename) {
    return LoadTextAsset(AssetBundleType::Stage, filename);
}

BundleAsset FrizoAssetBundleManager::LoadStringTableData(std::string_view filename) {
    return LoadTextAsset(AssetBundleType::String, filename);
}

std::unique_ptr<Manager::Operation> FrizoAssetBundleManager::LoadAsyncAssetFromAssetBundle(AssetBundleType type,
                                                                                           std::string_view name) {
    std::unique_ptr<Operation> operation = MakeOperation(type, name, nullptr);
    if (operation) {
        operation->Update();
    }
    return operation;
}

void FrizoAssetBundleManager::LoadAsyncAssetFromAssetBundle(AssetBundleType type, std::string_view name,
                                                            Operation::EndCallback end) {
    if (std::unique_ptr<Operation> operation = MakeOperation(type, name, end)) {
        m_InProgressOperations.push_back(std::move(operation));
    } else if (end) {
        end(nullptr);
    }
}

// By index, because a callback may ask for another load.
void FrizoAssetBundleManager::Update() {
    for (size_t i = 0; i < m_InProgressOperations.size();) {
        if (m_InProgressOperations[i]->Update()) {
            ++i;
        } else {
            m_InProgressOperations.erase(m_InProgressOperations.begin() + i);
        }
    }
}

}  // namespace frizo
