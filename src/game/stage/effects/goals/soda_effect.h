#pragma once

#include <vector>

#include "game/foundation/prelude.h"
#include "game/stage/effects/live_mark.h"

namespace frizo {

class FrizoBlockBase;
class FrizoCell;

// The jet of a full soda bottle. It hits its cells one a frame, and whatever it hits loses all its hit points.
class FrizoSodaEffect : public Component {
  public:
    static void Describe(Schema<FrizoSodaEffect>& schema);
    static int nTotalCount() { return LiveMark<FrizoSodaEffect>::Count(); }

    // The cells, nearest first. Their blocks are frozen already, and thaw when the shot ends.
    void init(const std::vector<Handle<FrizoCell>>& targets);
    // What the jet does to one cell.
    static void SodaBottleFire(FrizoCell& cell);

    void OnEnable() override { running.Set(true); }
    void OnDisable() override;

  private:
    Routine Fire(std::vector<Handle<FrizoCell>> targets);
    void EndSodaFire();

    Handle<Node> objBurstEffect;
    OrderedMap<int, Handle<FrizoBlockBase>> lRemoveSodaBottle;  // The frozen blocks, by unique key.
    LiveMark<FrizoSodaEffect> running;
};

}  // namespace frizo
