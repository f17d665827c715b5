/*
 * Keeps two replaceable base addresses in one shared service and builds URLs from them by plain
 * joining, so a new address has to bring its own trailing slash.
 */
#include "game/foundation/resources/www_util.h"

#include <fmt/core.h>

namespace frizo {
namespace {

bool Replace(std::string& target, std::string_view address) {
    if (!address.empty()) {
        target = address;
    }
    return !address.empty();
}

}  // namespace

std::string FrizoWWWUtil::MakeServerUrl(std::string_view page) {
    // The page "login" becomes the base address followed by "login.php", so callers leave the
    // extension out.
    return fmt::format("{}{}{}", engine::Use<FrizoWWWUtil>().strServerUrl, page, strServerPageExtention);
}

bool FrizoWWWUtil::ChangeServerIP(std::string_view address) {
    return Replace(engine::Use<FrizoWWWUtil>().strServerUrl, address);
}

bool FrizoWWWUtil::ChangeAssetBundleIP(std::string_view address) {
    return Replace(engine::Use<FrizoWWWUtil>().strServerAssetBundleUrl, address);
}

std::string FrizoWWWUtil::GetAssetBundleURL() {
    return engine::Use<FrizoWWWUtil>().strServerAssetBundleUrl + "AOS/";
}

}  // namespace frizo
