#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace frizo {

// The addresses of the older, form-based request layer. No screen sends through that layer any more; only the asset
// bundles' address is still read, by the download of the asset bundles, which is why they stand here with it.
class FrizoWWWUtil : public engine::Service {
  public:
    static constexpr std::string_view strServerPageExtention = ".php";
    static constexpr std::string_view strServerDNS = "https://front.frizo.invalid";

    static std::string MakeServerUrl(std::string_view page);
    // An empty address is refused.
    static bool ChangeServerIP(std::string_view address);
    static bool ChangeAssetBundleIP(std::string_view address);
    // The content server's base address, ending in "AOS/".
    static std::string GetAssetBundleURL();
    static std::string GetAssetBundleName() { return "Android"; }
    static std::string chageURLWithNoSSL(std::string address) { return address; }

  private:
    std::string strServerUrl = std::string(strServerDNS) + "/front_server/";
    std::string strServerAssetBundleUrl = "https://content.frizo.invalid/AssetBundle/";
};

}  // namespace frizo
