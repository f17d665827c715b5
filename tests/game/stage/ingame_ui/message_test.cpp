/*
 * Opens a message from markup and checks when it closes, by its timer or by the back key. The
 * animator's clip events call the message's own start and end methods, so the times in the clips
 * decide when it counts as open and when its node is switched off.
 */
#include "game/stage/ingame_ui/messages/message.h"

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

class MessageTest : public EngineTest {
  protected:
    // The node is spawned inactive and opened through Enable. The given fields are pasted into the
    // tag as attributes.
    static FrizoUIMessageImage& Open(std::string_view fields) {
        Node& node = Spawn(fmt::format(R"(
            <FrizoUIMessageImage name="Message" active="false" sprite="Picture" {}>
              <Animator>
                <clip name="ImageMessage-Enable"><event call="EnableStart"/><event at="0.5" call="EnableEnd"/></clip>
                <clip name="Message-Disable"><event call="DisableStart"/><event at="0.2" call="DisableEnd"/></clip>
              </Animator>
              <Sprite name="Picture" sprite="white"/>
            </FrizoUIMessageImage>)",
                                       fields));
        FrizoUIMessageImage& message = *node.GetComponent<FrizoUIMessageImage>();
        message.Enable(true);
        return message;
    }

    void PressBack() {
        Input::QueueBack();
        runtime.StepFor(0.1f);
    }
};

TEST_F(MessageTest, ClosesItselfAfterItsTimeAndIgnoresTheBackKeyUnlessSkippable) {
    const FrizoUIMessageImage& message = Open(R"(fActiveTime="2")");
    // The back key comes at 1.7 seconds and is ignored. The message closes at 2, is still active
    // at 2.1, and is gone at 2.3, after the closing clip's 0.2 seconds.
    runtime.StepFor(1.7f);
    PressBack();
    EXPECT_TRUE(message.bIsEnable);
    runtime.StepFor(0.3f);
    EXPECT_FALSE(message.bIsEnable);
    EXPECT_TRUE(message.GetNode().IsActive()) << "its closing clip is still playing";
    runtime.StepFor(0.2f);
    EXPECT_FALSE(message.GetNode().IsActive());
}

TEST_F(MessageTest, CanBeSkippedOnlyOnceItHasOpened) {
    const FrizoUIMessageImage& message = Open(R"(bIsSkip="true")");
    // This press falls before the opening clip ends at 0.5 seconds, so it is dropped rather than
    // remembered.
    PressBack();
    runtime.StepFor(5);
    EXPECT_TRUE(message.bIsEnable);
    PressBack();
    EXPECT_FALSE(message.bIsEnable);
}

}  // namespace
}  // namespace frizo
