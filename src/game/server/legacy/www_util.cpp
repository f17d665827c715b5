/*
 * Calls NotBuiltYet with the method's name, then answers with an empty address.
 */
#include "game/server/legacy/www_util.h"

#include "engine/core/log.h"

namespace frizo {

std::string FrizoWWWUtil::GetAssetBundleURL() {
    engine::NotBuiltYet("FrizoWWWUtil::GetAssetBundleURL");
    return {};
}

}  // namespace frizo
