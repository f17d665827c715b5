#include "game/screens/bases/outgame_lessons.h"

#include "game/foundation/basics/ask_hook.h"

namespace frizo {
namespace {

struct LessonCalls : Service {
    AskHook<bool()> isEscapeKeyHeld;
    Event<eOutGameTutorialType> releaseEscapeKeyAsked;
    Event<eOutGameTutorialType> finishAsked;
};

}  // namespace

// With no manager the back key closes nothing, as if a lesson held it.
bool FrizoOutGameLessons::IsEscapeKeyFree() {
    const AskHook<bool()>& isEscapeKeyHeld = Use<LessonCalls>().isEscapeKeyHeld;
    return isEscapeKeyHeld && !isEscapeKeyHeld();
}

void FrizoOutGameLessons::AnswerEscapeKeyHeld(const Object* owner, std::function<bool()> answer) {
    Use<LessonCalls>().isEscapeKeyHeld.Set(owner, std::move(answer));
}

void FrizoOutGameLessons::StopAnswering(const Object* owner) {
    Use<LessonCalls>().isEscapeKeyHeld.Clear(owner);
}

void FrizoOutGameLessons::AskToReleaseEscapeKey(eOutGameTutorialType type) {
    OnReleaseEscapeKeyAsked().Raise(type);
}

Event<eOutGameTutorialType>& FrizoOutGameLessons::OnReleaseEscapeKeyAsked() {
    return Use<LessonCalls>().releaseEscapeKeyAsked;
}

void FrizoOutGameLessons::AskToFinish(eOutGameTutorialType type) {
    OnFinishAsked().Raise(type);
}

Event<eOutGameTutorialType>& FrizoOutGameLessons::OnFinishAsked() {
    return Use<LessonCalls>().finishAsked;
}

}  // namespace frizo
