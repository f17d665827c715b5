#include "game/stage/effects/stage_tools.h"

namespace frizo {

// Lets the clip of the last-five-moves banner sound as the banner sweeps away.
class Frizo5Turn : public Component {
  public:
    static void Describe(Schema<Frizo5Turn>& schema);

    void PlaySound() { PlayEffectSound(kSweepSound); }

  private:
    static constexpr int kSweepSound = 81;
};

COMPONENT(Frizo5Turn) {
    HANDLERS(PlaySound);
}

}  // namespace frizo
