#include "game/screens/bases/outgame_lessons.h"

namespace frizo {
namespace {

struct LessonCalls : Service {
    Event<eOutGameTutorialType> releaseEscapeKeyAsked;
    Event<eOutGameTutorialType> finishAsked;
};

}  // namespace

// With no manager the back key closes nothing, as if a lesson held it.
bool FrizoOutGameLessons::IsEscapeKeyFree() {
    return escapeKeyHeld && !escapeKeyHeld();
}

Event<eOutGameTutorialType>& FrizoOutGameLessons::OnReleaseEscapeKeyAsked() {
    return Use<LessonCalls>().releaseEscapeKeyAsked;
}

Event<eOutGameTutorialType>& FrizoOutGameLessons::OnFinishAsked() {
    return Use<LessonCalls>().finishAsked;
}

}  // namespace frizo
