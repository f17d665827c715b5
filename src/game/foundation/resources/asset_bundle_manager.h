#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/resources/asset_bundle_records.h"

namespace frizo {

// The register of bundles that a content server offers: their addresses and versions, the downloads that were asked
// for, and loads from those in loadedAssetBundles. It starts no download itself, and the stages do not come this way.
// An asset's kind is told by its file's extension. Templates come built, and all other kinds as their bytes.
class FrizoAssetBundleManager : public Component {
  public:
    using Operation = AssetBundleLoadAssetOperationFull;
    // Nothing stands for a key that led to no path.
    using Path = std::optional<std::string>;

    enum class AssetKind { GameObject, Texture, AudioClip, TextAsset };

    static constexpr const char* kCacheFolder = "bundle_cache";

    static Handle<FrizoAssetBundleManager> Instance();

    static inline bool IsInit = false;
    static inline float Progress = 0;
    static inline uintmax_t maximumAvailableDiskSpace = 0;
    static inline std::map<std::string, LoadedAssetBundle> loadedAssetBundles;
    static inline std::map<std::string, AssetBundleDownPath> downloadInfoTable;
    static inline std::map<std::string, AssetBundleLoadFromCacheOrDownload> downloadWaitAssetBundles;
    static inline std::vector<std::string> cacheloadingWWWKeys;
    static inline std::optional<AssetBundleDownLoadData> currentDownloadAssetBundle;

    // Logs how much room the cache has, and sets its limit.
    static void Init();
    // Both throw std::invalid_argument for a manifest that is missing.
    static void InitManifest(const AssetBundleManifest* local, const AssetBundleManifest* cdn);
    static void InitManifestWithLocalNull(const AssetBundleManifest* cdn);
    // These two throw std::out_of_range for a bundle that the manifest did not list.
    static std::string GetAssetBundleHash(const std::string& assetbundlename);
    // Registers the bundle's download once, and gives its request if that has been started.
    static std::optional<WebCall> GetPatchWWW(const std::string& bundlename);
    static void AssetBundleSpecificPatch(AssetBundleType bundletype);
    static bool IsPatching();
    static bool IsLoading();

    static void ReloadAssetBundle(AssetBundleType type);
    static void UnloadAssetBundle(AssetBundleType type);
    static void AssetBundleUnloadFalse() { loadedAssetBundles.clear(); }
    static void AssetBundleUnloadTrue() { loadedAssetBundles.clear(); }

    // A whole local file; empty when there is none.
    static std::string ReatText(const std::filesystem::path& strfilePath);
    // Null when it is not loaded.
    static const Bundle* GetAssetBundle(const std::string& assetBundleName);

    // Each load yields nothing for an asset that is missing or of another kind. These take the asset's path.
    static BundleAsset LoadAssetBundle(AssetKind kind, const std::string& bundlename, const Path& path);
    static BundleAsset LoadObjectFromAssetBundle(const std::string& bundlename, const Path& path);
    static Handle<Node> LoadGameObjectFromAssetBundle(const std::string& bundlename, const Path& path);
    static BundleAsset LoadTextureFromAssetBundle(const std::string& bundlename, const Path& path);
    static BundleAsset LoadTextAssetFromAssetBundle(const std::string& bundlename, const Path& path);
    static BundleAsset LoadAudioClipFromAssetBundle(const std::string& bundlename, const Path& path);
    static BundleAsset LoadTableTextAsset(const std::string& fullpath);
    static BundleAsset LoadAudioClip(AssetBundleType type, const std::string& name);

    // These take its short key.
    static BundleAsset LoadObject(AssetBundleType type, std::string_view name);
    static Handle<Node> LoadGameObject(AssetBundleType type, std::string_view name);
    static BundleAsset LoadTexture(AssetBundleType type, std::string_view name);
    static BundleAsset LoadTextAsset(AssetBundleType type, std::string_view name);
    static BundleAsset LoadObjectFromCharacter(int midx, std::string_view name);
    static Handle<Node> LoadGameObjectFromCharacter(int midx, std::string_view name);
    static BundleAsset LoadTextureFromCharacter(int midx, std::string_view name);
    static BundleAsset LoadTableTextAsset(std::string_view foldername, std::string_view filename);
    static BundleAsset LoadStageTextAsset(std::string_view filename);
    static BundleAsset LoadStringTableData(std::string_view filename);

    // The component T of such a template.
    template <class T>
    static Handle<T> LoadGameObject(AssetBundleType type, std::string_view name) {
        const Handle<Node> loaded = LoadGameObject(type, name);
        return loaded ? loaded->GetComponent<T>() : nullptr;
    }
    template <class T>
    static Handle<T> LoadGameObjectFromCharacter(int midx, std::string_view name) {
        const Handle<Node> loaded = LoadGameObjectFromCharacter(midx, name);
        return loaded ? loaded->GetComponent<T>() : nullptr;
    }

    // Null for a key that is not indexed; the other form then calls back with null.
    static std::unique_ptr<Operation> LoadAsyncAssetFromAssetBundle(AssetBundleType type, std::string_view name);
    static void LoadAsyncAssetFromAssetBundle(AssetBundleType type, std::string_view name, Operation::EndCallback end);

    void Update() override;

  private:
    static inline std::vector<std::unique_ptr<Operation>> m_InProgressOperations;
};

}  // namespace frizo
