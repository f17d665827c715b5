/*
 * Plays the logo animation to its end, then a movie for a fixed time, and after that loads the
 * start scene. Start sets the coroutine going, and each of the two parts logs its own analytics
 * event.
 */
#include "game/startup/splash_manager.h"

#include "engine/motion/animator.h"
#include "engine/motion/movie.h"
#include "game/analytics/firebase_manager.h"
#include "game/startup/scene_names.h"

namespace frizo {
namespace {

constexpr float kLogoEnd = 0.99f;
constexpr float kMovieSeconds = 4;

}  // namespace

COMPONENT(FrizoSplashManager) {
    FIELDS(splashAnim);
}

void FrizoSplashManager::Start() {
    splashAnim->GetNode().SetActive(true);
    FrizoFirebaseManager::LogCustomEvent("ShowMoravelSplash", {{"ShowSplash", 1}});
    StartRoutine(CheckSplashFinish());
}

Routine FrizoSplashManager::CheckSplashFinish() {
    // The state is checked along with the time, since a time near 1 could belong to another state.
    co_await Until(
        [this] { return splashAnim->IsInState("Moravel_logo_ani") && splashAnim->NormalisedTime() >= kLogoEnd; });
    splashAnim->GetNode().SetActive(false);
    Movie::Show("tarvolin.mp4");
    FrizoFirebaseManager::LogCustomEvent("ShowTarvolinSplash", {{"ShowSplash", 1}});
    co_await Seconds(kMovieSeconds);
    Scenes::Load(kStartScene);
}

}  // namespace frizo
