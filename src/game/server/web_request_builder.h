#pragma once

#include <string>
#include <string_view>

#include "engine/net/web_request.h"
#include "game/server/records/session_records.h"

namespace frizo {

// Addresses requests, and describes the device in the server's terms.
class WebRequestBuilder {
  public:
    struct DeviceOS {
        std::string type;
        std::string version;
    };

    static engine::WebRequest CreatePost(std::string_view api, std::string body);
    static engine::WebRequest CreateGatewayPost(std::string_view api, std::string body);
    static engine::WebRequest CreatePostWithoutBody(std::string_view api) { return CreatePost(api, ""); }
    static engine::WebRequest CreateGet(std::string_view api);
    static engine::WebRequest CreateGatewayGet(std::string_view api);
    static engine::WebRequest CreatePut(std::string_view api, std::string body);
    static engine::WebRequest CreateDeleteRequest(std::string_view api);

    static std::string GetMarket();
    static DeviceOS GetDeviceOS();
    // Two letters; "en" for a language that the server does not have.
    static std::string GetSystemLanguage();

    // All but the `whiteKey`.
    static GatewayRequest GetGatewayRequest();
    // All but the `country`.
    static LoginRequest::LoginDevice GetLoginDevice();
};

}  // namespace frizo
