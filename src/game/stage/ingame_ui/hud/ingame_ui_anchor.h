#pragma once

#include "game/foundation/prelude.h"

namespace frizo {

// Keeps the top of the HUD below a notch, by moving its node down from where the template put it.
class FrizoIngameUIAnchor : public Component {
  public:
    static void Describe(Schema<FrizoIngameUIAnchor>& schema);

    int nTop = 0;  // The inset, in layout units.

    void SetTopUISafeArea();
    // In pixels, and always as wide as the screen.
    static Rect GetInGameSafeArea();
    void ApplySafeArea(const Rect& area);
    static void GetUpdateChildAnchor(const Node& node);

    void Awake() override { SetTopUISafeArea(); }
    void Update() override;
    void OnApplicationFocus(bool focused) override;

  private:
    void DelayedFocus() { bIsOnFocus = false; }

    Handle<Node> TopWidget;  // Optional; moves along.
    Rect LastSafeArea;
    bool bIsOnFocus = false;
};

}  // namespace frizo
