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
// Assets are bytes whatever their kind, so one load serves templates, pictures, sounds and texts.
class FrizoAssetBundleManager : public Component {
  public:
    using Operation = AssetBundleLoadAssetOperationFull;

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
    static BundleAsset LoadObjectFromAssetBundle(const std::string& bundlename, const std::optional<std::string>& path);
    // These take the asset's short key.
    static BundleAsset LoadObject(AssetBundleType type, std::string_view name);
    static BundleAsset LoadObjectFromCharacter(int midx, std::string_view name);
    static BundleAsset LoadTableTextAsset(std::string_view foldername, std::string_view filename);
    static BundleAsset LoadStageTextAsset(std::string_view filename);
    static BundleAsset LoadStringTableData(std::string_view filename);
    // These take its path.
    static BundleAsset LoadTableTextAsset(const std::string& fullpath);
    static BundleAsset LoadAudioClip(AssetBundleType type, const std::string& name);

    // Null for a key that is not indexed; the other form then calls back with null.
    static std::unique_ptr<Operation> LoadAsyncAssetFromAssetBundle(AssetBundleType type, std::string_view name);
    static void LoadAsyncAssetFromAssetBundle(AssetBundleType type, std::string_view name, Operation::EndCallback end);

    void Update() override;

  private:
    static inline std::vector<std::unique_ptr<Operation>> m_InProgressOperations;
};

}  // namespace frizo
