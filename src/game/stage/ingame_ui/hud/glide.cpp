#include "game/foundation/prelude.h"

namespace frizo {

// Holds its node a share of the way from its parent to a target, so that a clip can fly to a place that depends on the
// shape of the screen.
class FrizoUIGlide : public Component {
  public:
    static void Describe(Schema<FrizoUIGlide>& schema);

    void LateUpdate() override {
        GetNode().SetWorldPosition(Lerp(GetNode().Parent()->WorldPosition(), target->WorldPosition(), share));
    }

  private:
    Handle<Node> target;
    float share = 0;
};

COMPONENT(FrizoUIGlide) {
    FIELDS(target, share);
}

}  // namespace frizo
