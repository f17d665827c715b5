#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
}

namespace frizo {

// A curtain that covers the moment in which one screen gives way to another. It takes no touches.
class LoadingTransition : public Component {
  public:
    static void Describe(Schema<LoadingTransition>& schema);

    // Plays the animation before or after a load, and calls back when the curtain has had time to close.
    void ShowAnim(bool isPreLoading, std::function<void()> callback);

  protected:
    LoadingTransition(std::string_view preLoading, std::string_view postLoading)
        : preLoading(preLoading), postLoading(postLoading) {}

  private:
    Routine Play(std::string_view state, std::function<void()> callback);

    Handle<Animator> anim;
    std::string_view preLoading;
    std::string_view postLoading;
};

// Between the lobby and a stage.
class FrizoUILoading : public LoadingTransition {
  public:
    static void Describe(Schema<FrizoUILoading>& schema);

    FrizoUILoading() : LoadingTransition("LobbyToLoading", "LoadingToInGame") {}
};

// Between the lobby, the boss map and its stages.
class FrizoUILoadingBoss : public LoadingTransition {
  public:
    static void Describe(Schema<FrizoUILoadingBoss>& schema);

    FrizoUILoadingBoss() : LoadingTransition("LobbyToEvilSpider", "EvilSpiderToLobby") {}
};

}  // namespace frizo
