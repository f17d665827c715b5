/*
 * Checks which of several listeners gets a press of the back key. Two counting components are
 * spawned one after the other, a press is queued and the runtime steps on, and the counters tell
 * who was called. The last one shown has to take the press alone, even if it then hides in the
 * same frame.
 */
#include "game/foundation/escape_key_process.h"

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

struct BackCounter : FrizoEscapeKeyProcess {
    void Update() override {
        FrizoEscapeKeyProcess::Update();
        // The exchange clears the flag, so the node hides in one update only and can be shown
        // again afterwards.
        if (std::exchange(hidesAfterUpdate, false)) {
            GetNode().SetActive(false);
        }
    }
    void OnEscapeClick() override { ++presses; }

    bool hidesAfterUpdate = false;
    int presses = 0;
};

class BackKey : public EngineTest {
  protected:
    void Press() {
        Input::QueueBack();
        runtime.StepFor(0.1f);
    }

    BackCounter& screen = Spawn("<node/>").AddComponent<BackCounter>();
    // Spawned after the screen, which makes the dialog the one shown last.
    BackCounter& dialog = Spawn("<node/>").AddComponent<BackCounter>();
};

TEST_F(BackKey, GoesOnceToWhatWasShownLast) {
    Press();
    EXPECT_EQ(dialog.presses, 1);
    EXPECT_EQ(screen.presses, 0);

    dialog.GetNode().SetActive(false);
    Press();
    EXPECT_EQ(dialog.presses, 1);
    EXPECT_EQ(screen.presses, 1);
}

TEST_F(BackKey, AClaimLastsForItsFrameOnly) {
    dialog.hidesAfterUpdate = true;
    Press();
    // The dialog claimed the press and hid before answering it. Showing it again must not revive
    // that press, nor may it pass to the screen.
    dialog.GetNode().SetActive(true);
    runtime.StepFor(0.1f);
    EXPECT_EQ(dialog.presses + screen.presses, 0);
}

}  // namespace
}  // namespace frizo
