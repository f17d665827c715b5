#include "game/foundation/resources/asset_bundle_records.h"

#include "engine/crypto/crypto.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/foundation/resources/asset_bundle_manager.h"

namespace frizo {
namespace {

constexpr int kStatusOk = 200;

void IndexTableAsset(const std::string& folder, const std::string& path) {
    std::vector<std::string>& paths = AssetBundlePath::assetbundleDataTablePath[folder];
    if (std::ranges::find(paths, path) != paths.end()) {
        LogInfo("Already Path : {}", path);
        return;
    }
    paths.push_back(path);
    if (folder != "data") {
        AssetBundlePath::assetBundlePathTable[folder] = path;
    }
}

}  // namespace

// Named by a digest, because both the address and the hash come from a server.
std::filesystem::path AssetBundleDownPath::CacheFile() const {
    return DataFolder() / FrizoAssetBundleManager::kCacheFolder / crypto::ToHex(crypto::Sha256(url + ' ' + hash));
}

AssetBundleDownLoadData::AssetBundleDownLoadData(std::string url) : downloadUrl(std::move(url)) {
    AssetBundleDownLoadData::Repeat();
}

void AssetBundleDownLoadData::Repeat() {
    IsWait = false;
    www = Web::Send({.url = downloadUrl});
}

AssetBundleLoadFromCacheOrDownload::AssetBundleLoadFromCacheOrDownload(std::string key, std::string url,
                                                                       std::string hash)
    : cachedHash(std::move(hash)) {
    keyName = std::move(key);
    downloadUrl = std::move(url);
}

void AssetBundleLoadFromCacheOrDownload::Repeat() {
    LogInfo("AssetBundleLoadFromCacheOrDownload : {} _ {}", downloadUrl, cachedHash);
    const std::filesystem::path file = AssetBundleDownPath{downloadUrl, cachedHash}.CacheFile();
    if (std::optional<std::string> cached = ReadFile(file)) {
        www = WebCall::Answered({.status = kStatusOk, .body = std::move(*cached)});
        return;
    }
    www = Web::Send({.url = downloadUrl}, [file](const WebResponse& response) {
        if (response.status == kStatusOk) {
            WriteFileAtomically(file, response.body);
        }
    });
}

std::optional<std::string> AssetBundlePath::GetBundlePath(std::string_view key) {
    const auto entry = assetBundlePathTable.find(ToLower(key));
    if (entry == assetBundlePathTable.end()) {
        LogInfo("Not Find Key : {}", key);
        return std::nullopt;
    }
    return entry->second;
}

std::optional<std::string> AssetBundlePath::GetAssetBundlePath() const {
    LogDebug("{}", ToLower(PathKey()));
    return GetBundlePath(PathKey());
}

LoadedAssetBundle::LoadedAssetBundle(std::string_view key, Bundle bundle) : assetBundle(std::move(bundle)) {
    for (const std::string& path : assetBundle->AssetNames()) {
        const std::filesystem::path lowered = ToLower(path);
        const std::string folder = lowered.parent_path().filename();
        const std::string name = lowered.stem();
        if (key == kCharacterBundle) {
            AssetBundlePath::assetBundlePathTable[folder + '/' + name] = path;
        } else if (key == "table") {
            IndexTableAsset(folder, path);
        } else if (ToLower(key) != "android") {
            AssetBundlePath::assetBundlePathTable[name] = path;
        }
    }
}

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName,
                                                                     EndCallback end)
    : m_AssetBundleName(std::move(bundleName)),
      m_AssetName(std::move(assetName)),
      m_RequestEndCallBack(std::move(end)) {}

bool AssetBundleLoadAssetOperationFull::Update() {
    if (!std::exchange(isFinished, true)) {
        if (const Bundle* const bundle = FrizoAssetBundleManager::GetAssetBundle(m_AssetBundleName)) {
            asset = bundle->Read(m_AssetName);
        } else {
            m_DownloadingError = "Not Find AssetBundle";
            LogError("{}", m_DownloadingError);
        }
    }
    return !IsDone();
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
    if (isFinished && m_RequestEndCallBack) {
        std::exchange(m_RequestEndCallBack, nullptr)(this);
    }
    return isFinished;
}

}  // namespace frizo
