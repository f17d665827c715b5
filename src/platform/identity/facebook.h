#pragma once

#include <vector>

#include "platform/identity/authentication.h"

namespace engine {
struct Texture;
}

namespace platform {

// Facebook's accounts and its graph of friends. Reach them with engine::Use<platform::Facebook>().
class Facebook : public engine::Service {
  public:
    struct AccessToken {
        std::string userId;  // As this app sees it.
        std::string text;
    };
    struct GraphAnswer {
        std::string json;
        std::shared_ptr<const engine::Texture> picture;
    };
    using LoginCallback = std::function<void(std::optional<AccessToken>)>;
    // With nothing when the request was cancelled or has failed.
    using GraphCallback = std::function<void(std::optional<GraphAnswer>)>;

    static std::unique_ptr<Facebook> MakeDefault();

    // `onGameShown` hears false when Facebook's own screens cover the game, and true when they have gone.
    virtual void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    // Nothing unless a player is logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) = 0;
    virtual void LogOut() = 0;
    virtual void GraphGet(const std::string& path, GraphCallback callback) = 0;
};

}  // namespace platform
