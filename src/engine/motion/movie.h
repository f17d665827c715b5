#pragma once

#include <functional>
#include <string_view>

#include "engine/motion/animator.h"

namespace engine {

// A full-screen film, made of nodes and one clip: the root of a template in content/templates/movies.
// It plays its first clip once, in unscaled time, and then destroys its node.
class Movie : public Animator {
  public:
    Movie() { unscaled = true; }

    // Plays the template "movies/<name>"; a file extension is left off. A missing one is a failure and ends at once.
    static Handle<Movie> Show(std::string_view name, std::function<void()> onEnd = {}, Handle<Node> parent = nullptr);

    // Raised once, at the end or on Skip.
    Event<> ended;

    void Skip();

    void OnEnable() override;

  private:
    void OnRoundCompleted(int layer) override;

    bool over = false;
};

}  // namespace engine
