#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace frizo {

// A line of text that slides in and fades away. A scene that shows toasts includes "outgame/toast" once.
class FrizoUIToastMessage : public Component {
  public:
    // Where a toast appears.
    static constexpr int kTop = 0;
    static constexpr int kBottom = 1;
    static constexpr int kMiddle = 2;

    static void Describe(Schema<FrizoUIToastMessage>& schema);
    static Handle<FrizoUIToastMessage> Instance();

    // Takes the place of a toast that is still showing.
    void ShowToastMessage(int index, std::string message);
    void HideToastMessage();

  private:
    // Where a toast goes at the top: over the counters while a screen or popup dims them, since a dialog may reach
    // up to them; below them otherwise, where it hides none of them.
    Handle<Node> TopAnchor() const;

    std::vector<Handle<Node>> cachedPosTrs;
    Handle<Node> topOverScreen;
    Handle<Node> messageObj;
    Handle<Label> messageLabel;
    Handle<Animator> anim;
};

// Shows the text with that key of the category ToastMsg.
void ShowToast(int index, std::string_view key);

}  // namespace frizo
