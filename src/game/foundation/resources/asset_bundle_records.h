#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/web.h"
#include "engine/storage/bundle.h"
#include "game/foundation/prelude.h"

namespace frizo {

// A bundle is named like its type, in lower case.
NAMED_ENUM_CLASS(AssetBundleType, Prefabs, Textures, Table, Stage, DB, String, Max);
// The one bundle that has no type: the art of the characters, in a folder for each.
inline constexpr const char* kCharacterBundle = "character";

// The content hash of each bundle, by its name.
using AssetBundleManifest = std::map<std::string, std::string>;
// The bytes of an asset, or nothing when it was not found.
using BundleAsset = std::optional<std::string>;

struct AssetBundleDownPath {
    std::string url;
    std::string hash;

    // Where the cache keeps this version of the bundle.
    std::filesystem::path CacheFile() const;
};

// A download that can be started again.
class AssetBundleDownLoadData {
  public:
    AssetBundleDownLoadData() = default;
    // Starts at once.
    explicit AssetBundleDownLoadData(std::string url);
    virtual ~AssetBundleDownLoadData() = default;

    virtual void Repeat();
    virtual void Clear() { www.reset(); }

    bool IsWait = false;
    std::string downloadUrl;
    std::string keyName;
    std::optional<WebCall> www;
};

// A download that fills the cache, or is answered from it when it holds that version. It starts only with Repeat.
class AssetBundleLoadFromCacheOrDownload : public AssetBundleDownLoadData {
  public:
    AssetBundleLoadFromCacheOrDownload(std::string key, std::string url, std::string hash);

    void Repeat() override;

    std::string cachedHash;
};

// The short key of an asset, and the index from such keys to the assets of the loaded bundles.
class AssetBundlePath {
  public:
    static inline std::map<std::string, std::string> assetBundlePathTable;
    static inline std::map<std::string, std::vector<std::string>> assetbundleDataTablePath;

    static std::optional<std::string> GetBundlePath(std::string_view key);

    explicit AssetBundlePath(std::string_view filename) : _filename(filename) {}
    virtual ~AssetBundlePath() = default;

    virtual std::string PathKey() const { return _filename; }
    virtual std::optional<std::string> GetAssetBundlePath() const;

  private:
    std::string _filename;
};

class CharacterAssetBundlePath : public AssetBundlePath {
  public:
    CharacterAssetBundlePath(int midx, std::string_view filename) : AssetBundlePath(filename), _midx(midx) {}

    std::string PathKey() const override { return fmt::format("{}/{}", _midx, AssetBundlePath::PathKey()); }

  private:
    int _midx;
};

struct LoadedAssetBundle {
    // Enters the bundle's assets in the index of AssetBundlePath.
    LoadedAssetBundle(std::string_view key, Bundle bundle);

    std::optional<Bundle> assetBundle;  // Nothing once it is unloaded.
    int referencedCount = 1;
};

// A load that a routine can await.
class AssetBundleLoadOperation : public Wait {
  public:
    // Moves it on. True while it is still running.
    virtual bool Update() = 0;
    virtual bool IsDone() = 0;
    bool IsOver() override { return IsDone(); }
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
  public:
    virtual BundleAsset GetAsset() const = 0;
};

// Loads one asset of a loaded bundle, and calls back once when it has it or has failed.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
  public:
    using EndCallback = std::function<void(const AssetBundleLoadAssetOperationFull* operation)>;

    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, EndCallback end = {});

    bool Update() override;
    bool IsDone() override;
    BundleAsset GetAsset() const override { return asset; }

    std::string m_DownloadingError;

  private:
    std::string m_AssetBundleName;
    std::string m_AssetName;
    EndCallback m_RequestEndCallBack;
    BundleAsset asset;
    bool isFinished = false;
};

}  // namespace frizo
