#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace frizo {

// The lobby's heart counter, with the time to the next heart or to the end of infinite hearts. It also keeps the
// reminder that the hearts are full up to date.
class FrizoUIHeart : public Component {
  public:
    static void Describe(Schema<FrizoUIHeart>& schema);

    // Holds the counter while a claimed heart flies to it. The fly-in clears it on arrival.
    static inline bool pause = false;

    void Awake() override { pause = false; }
    void Start() override { HeartCheck(); }
    void Update() override;

  private:
    void HeartCheck();
    void UpdateReminder(int hearts);

    Handle<Node> heartNormal;
    Handle<Node> heartInfinite;
    Handle<Label> HeartCountLabel;
    Handle<Label> HeartTimeLabel;
    std::optional<int> heartCount;  // That the reminder was last set for.
    float pausedSeconds = 0;
};

}  // namespace frizo
