#pragma once

#include "game/foundation/basics/ask_hook.h"
#include "game/foundation/prelude.h"
#include "game/foundation/ui_types.h"

namespace frizo {

// What the screens and the features below the lobby ask of the out-game lessons, which the lobby's tutorial manager
// runs: whether the back key is free to close a screen, to let go of the back key, and to finish a lesson. The manager
// answers and listens while it stands; with no manager there, nothing is done and the back key closes nothing.
class FrizoOutGameLessons {
  public:
    // True when a manager answers and no lesson of its holds the back key.
    static bool IsEscapeKeyFree();
    // Whether a lesson holds the back key, which the manager answers while it stands.
    static inline AskHook<bool()> escapeKeyHeld;

    // For the lessons that end when their popup closes: the manager gives the back key back, unless a later lesson
    // has started.
    static Event<eOutGameTutorialType>& OnReleaseEscapeKeyAsked();
    // The manager puts the lobby back from the lesson.
    static Event<eOutGameTutorialType>& OnFinishAsked();
};

}  // namespace frizo
