/*
 * Places a film's template in the tree, plays its first clip when enabled, and passes both ways of
 * ending through Skip.
 */
#include "engine/motion/movie.h"

#include <fmt/core.h>

#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace engine {

REGISTER_COMPONENT(Movie);

Handle<Movie> Movie::Show(std::string_view name, std::function<void()> onEnd, Handle<Node> parent) {
    // "intro.mp4" gives "movies/intro"; without a dot, rfind yields npos and the whole name stays.
    const Handle<Node> original = Templates::Get(fmt::format("movies/{}", name.substr(0, name.rfind('.'))));
    const Handle<Movie> movie = original ? Instantiate(original, parent)->GetComponent<Movie>() : nullptr;
    if (onEnd && movie) {
        movie->ended.Add(nullptr, std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
    return movie;
}

void Movie::OnEnable() {
    Animator::OnEnable();
    if (!IsPlaying()) {
        Play(GetRig().FirstClipName());
    }
}

void Movie::OnRoundCompleted(int layer) {
    Animator::OnRoundCompleted(layer);
    if (!IsPlaying()) {
        Skip();
    }
}

void Movie::Skip() {
    // The flag is set before Destroy and Raise, so a handler that calls Skip again changes
    // nothing.
    if (!std::exchange(over, true)) {
        GetNode().Destroy();
        ended.Raise();
    }
}

}  // namespace engine
