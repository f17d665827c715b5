/*
 * Plays one of two animator states and runs the callback 0.14 real seconds later; the subclasses
 * differ in the state names they pass.
 */
#include "game/screens/overlays/loading_transition.h"

#include "engine/motion/animator.h"

namespace frizo {
namespace {

constexpr float kLeadSeconds = 0.14f;

}  // namespace

void LoadingTransition::Describe(Schema<LoadingTransition>& schema) {
    FIELDS(anim);
}

COMPONENT(FrizoUILoading) {
    schema.Inherit<LoadingTransition>();
}

COMPONENT(FrizoUILoadingBoss) {
    schema.Inherit<LoadingTransition>();
}

void LoadingTransition::ShowAnim(bool isPreLoading, std::function<void()> callback) {
    StartRoutine(Play(isPreLoading ? preLoading : postLoading, std::move(callback)));
}

Routine LoadingTransition::Play(std::string_view state, std::function<void()> callback) {
    anim->Play(state);
    // The wait follows the clock, not the animator, so a longer clip is still playing when the
    // callback runs.
    co_await RealSeconds(kLeadSeconds);
    if (callback) {
        callback();
    }
}

}  // namespace frizo
