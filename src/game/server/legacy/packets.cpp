/*
 * Turns a packet's address and form into a web request, and takes over the addresses that two
 * start-up answers carry. TakeAddresses returns an error text, or nothing on success.
 */
#include "game/server/legacy/packets.h"

#include <cctype>

#include "engine/text/strings.h"
#include "game/foundation/resources/www_util.h"

namespace frizo {
namespace {

constexpr char kNoBundleAddress[] = "AssetBundleUrl is Empty";

}  // namespace

// Adds the attempt to a copy, so the counts do not pile up in the form. An empty form stays empty,
// as one field would give the request a body.
engine::WebRequest FrizoPacket::Repeat(int attempt) const {
    WWWForm fields = form;
    if (!fields.empty()) {
        fields.emplace_back("repeatcount", std::to_string(attempt));
    }
    return MakeRequest(fields);
}

std::string FrizoPacket::Address() const {
    return FrizoWWWUtil::MakeServerUrl(strPageName);
}

engine::WebRequest FrizoPacket::MakeRequest(const WWWForm& fields) const {
    if (fields.empty()) {
        return {.url = Address()};
    }
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        // Escaping before joining keeps separators inside a value apart from real ones: q with the
        // value a&b becomes q=a%26b.
        pairs.push_back(engine::UrlEscape(name) + "=" + engine::UrlEscape(value));
    }
    return {.url = Address(),
            .body = engine::Join(pairs, "&"),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

std::string FrizoServerStatePacket::Address() const {
    return fmt::format("{}/front_server/cs_version.php", FrizoWWWUtil::strServerDNS);
}

std::optional<std::string> FrizoServerStatePacket::TakeAddresses(const FrizoCSVersion_C& answer) {
    if (answer.strConUrl.empty()) {
        return "Server Ip Is Empty";
    }
    // The bundle address can be refused, so it goes first: on a refusal the server address stays
    // as it was.
    if (!FrizoWWWUtil::ChangeAssetBundleIP(answer.strAbDownUrl)) {
        return kNoBundleAddress;
    }
    FrizoWWWUtil::ChangeServerIP(answer.strConUrl);
    engine::LogDebug("Server Url Change Success : {}", answer.strConUrl);
    engine::LogDebug("Set AssetBundle Url : {}", answer.strAbDownUrl);
    return std::nullopt;
}

std::string DBPathPacket::Address() const {
    return fmt::format("{}/front_server/cs_string_url.php", FrizoWWWUtil::strServerDNS);
}

std::optional<std::string> DBPathPacket::TakeAddresses(const FrizoCSStringUrl_C& answer) {
    if (!FrizoWWWUtil::ChangeAssetBundleIP(answer.strAbDownUrl)) {
        return kNoBundleAddress;
    }
    engine::LogDebug("Set AssetBundle Url : {}", answer.strAbDownUrl);
    return std::nullopt;
}

}  // namespace frizo
