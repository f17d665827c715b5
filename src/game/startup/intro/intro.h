#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Movie;
}

namespace frizo {

// The story film before the first stage. It plays as soon as its node becomes active, while the stage loads behind it,
// and the stage opens once the film has ended or the player has skipped it. It is shown once only.
class FrizoUIIntro : public Component {
  public:
    static void Describe(Schema<FrizoUIIntro>& schema);

    bool isIntroFinish = false;  // Read by the loading manager.

    void Start() override { ShowIntro(); }

    void SkipIntro();
    void OnFinishIntro();

  private:
    void ShowIntro();
    Routine ShowSkipButtonSoon();

    Handle<Movie> player;
    std::string clip;  // The film's name among the movies.
    Handle<Node> skipButton;
};

}  // namespace frizo
