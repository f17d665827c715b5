/*
 * Builds web requests for the game's server and its gateway, and describes the device for the
 * gateway and login records. One local helper assembles each request, so all share the JSON header
 * and the timeout and differ only in base address, path, body and method. The device part asks the
 * platform's Device service on each call and turns the answers into short strings, which the two
 * record functions combine. Nothing is sent from here.
 */
#include "game/server/web_request_builder.h"

#include "game/foundation/basics/enum_string_value.h"
#include "game/foundation/prelude.h"
#include "game/server/network_define.h"
#include "platform/device/device.h"

namespace frizo {
namespace {

using platform::Device;
using platform::OsFamily;
using platform::SystemLanguage;

constexpr float kTimeoutSeconds = 20;
constexpr size_t kAndroidVersionLength = 3;

// English has no row; GetSystemLanguage gives "en" for it as for each language not listed.
constexpr EnumStringValue<SystemLanguage> kLanguageCodes[] = {
    {SystemLanguage::Arabic, "ar"},   {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},   {SystemLanguage::Italian, "it"},
    {SystemLanguage::Japanese, "ja"}, {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Russian, "ru"},  {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Turkish, "tr"},  {SystemLanguage::ChineseTraditional, "zh"},
};

// Base and path are joined as they are, so a slash between them must come with one of the two. GET
// and POST both leave the method empty; only the body tells them apart, and there an empty string
// is not the same as nullopt.
WebRequest Create(std::string_view base, std::string_view api, std::optional<std::string> body,
                  std::string method = {}) {
    return {.url = fmt::format("{}{}", base, api),
            .body = std::move(body),
            .headers = {{"Content-Type", "application/json"}},
            .timeoutSeconds = kTimeoutSeconds,
            .method = std::move(method)};
}

}  // namespace

WebRequest WebRequestBuilder::CreatePost(std::string_view api, std::string body) {
    return Create(Use<FrizoNetworkDefine>().GAME_URI, api, std::move(body));
}

WebRequest WebRequestBuilder::CreateGatewayPost(std::string_view api, std::string body) {
    return Create(Use<FrizoNetworkDefine>().GATEWAY_URI, api, std::move(body));
}

WebRequest WebRequestBuilder::CreateGet(std::string_view api) {
    return Create(Use<FrizoNetworkDefine>().GAME_URI, api, std::nullopt);
}

WebRequest WebRequestBuilder::CreateGatewayGet(std::string_view api) {
    return Create(Use<FrizoNetworkDefine>().GATEWAY_URI, api, std::nullopt);
}

WebRequest WebRequestBuilder::CreatePut(std::string_view api, std::string body) {
    return Create(Use<FrizoNetworkDefine>().GAME_URI, api, std::move(body), "PUT");
}

WebRequest WebRequestBuilder::CreateDeleteRequest(std::string_view api) {
    return Create(Use<FrizoNetworkDefine>().GAME_URI, api, std::nullopt, "DELETE");
}

std::string WebRequestBuilder::GetMarket() {
    // Anything but iOS counts as Google Play, the "other" systems of GetDeviceOS included.
    return Use<Device>().Family() == OsFamily::Ios ? "AppStore" : "GooglePlay";
}

WebRequestBuilder::DeviceOS WebRequestBuilder::GetDeviceOS() {
    const std::string description = Use<Device>().OperatingSystem();
    if (Use<Device>().Family() == OsFamily::Android) {
        const size_t dash = description.find('-');
        // Up to three characters after the first dash, or from the start if there is none:
        // "x-12345" gives "123". A dash at the very end gives an empty version, since substr
        // accepts a start equal to the length.
        return {"android", description.substr(dash == std::string::npos ? 0 : dash + 1, kAndroidVersionLength)};
    }
    if (Use<Device>().Family() == OsFamily::Ios) {
        const std::vector<std::string> words = Split(description, ' ');
        // "iOS 17.4.1" gives "17"; a description of a single word gives an empty version.
        return {"ios", words.size() > 1 ? Split(words[1], '.').front() : ""};
    }
    return {"other", "other platform"};
}

std::string WebRequestBuilder::GetSystemLanguage() {
    return std::string(FindStringValue(kLanguageCodes, Use<Device>().Language()).value_or("en"));
}

GatewayRequest WebRequestBuilder::GetGatewayRequest() {
    return {.appId = std::string(FrizoNetworkDefine::APPID),
            .appVer = Device::AppVersion(),
            .market = GetMarket(),
            .os = GetDeviceOS().type,
            .lang = GetSystemLanguage()};
}

LoginRequest::LoginDevice WebRequestBuilder::GetLoginDevice() {
    const DeviceOS os = GetDeviceOS();
    return {.deviceId = Use<Device>().UniqueId(),
            .deviceInfo = Use<Device>().Model(),
            .osType = os.type,
            .osVer = os.version,
            .lang = GetSystemLanguage(),
            .appVer = Device::AppVersion()};
}

}  // namespace frizo
