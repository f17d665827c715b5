#include "game/startup/intro/intro.h"

#include "engine/motion/movie.h"
#include "game/analytics/firebase_manager.h"
#include "game/player/user_info_manager.h"
#include "game/startup/loading_manager.h"

namespace frizo {
namespace {

// Real seconds, so that a slowed game does not hold the button back.
constexpr float kSkipButtonDelaySeconds = 1;

}  // namespace

COMPONENT(FrizoUIIntro) {
    FIELDS(clip, skipButton);
    HANDLERS(SkipIntro);
}

void FrizoUIIntro::ShowIntro() {
    skipButton->SetActive(false);
    player = Movie::Show(clip, Bind([this] { OnFinishIntro(); }), Handle<Node>(&GetNode()));
    FrizoLoadingManager::Instance()->InGameLoadIntro();
    // Also when the game is closed during the film, it does not come again.
    Player().ShowIntro();
    StartRoutine(ShowSkipButtonSoon());
    FrizoFirebaseManager::LogCustomEvent("Intro", {{"Enter", 1}});
}

Routine FrizoUIIntro::ShowSkipButtonSoon() {
    co_await RealSeconds(kSkipButtonDelaySeconds);
    if (!isIntroFinish) {
        skipButton->SetActive(true);
    }
}

void FrizoUIIntro::SkipIntro() {
    if (isIntroFinish) {
        return;
    }
    FrizoFirebaseManager::LogCustomEvent("Intro", {{"Skip", 1}});
    OnFinishIntro();
    if (player) {
        player->Skip();
    }
}

void FrizoUIIntro::OnFinishIntro() {
    isIntroFinish = true;
    skipButton->SetActive(false);
}

}  // namespace frizo
