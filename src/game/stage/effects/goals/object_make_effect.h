#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "game/foundation/prelude.h"
#include "game/stage/board/records/block_info.h"

namespace frizo {

class FrizoBlockBase;
class FrizoCell;

// A goal object on its way from a bubble gun, claw crane, pea can or ball bag to the place that the game flow reserved
// for it. An event of the firing clip starts the flight. `start` is a world position.
class FrizoObjecMakeEffect : public Component {
  public:
    static void Describe(Schema<FrizoObjecMakeEffect>& schema);

    // A gun without a colour fires to the left.
    void InitBubble(Handle<FrizoCell> endCell, Handle<FrizoCell> startCell, Vec2 start, eColorType side);
    void InitDoll(Handle<FrizoBlockBase> endBlock, Handle<FrizoCell> startCell, Vec2 start);
    void InitBallon(Handle<FrizoBlockBase> endBlock, Handle<FrizoCell> startCell, Vec2 start);
    void InitPea(Handle<FrizoBlockBase> endBlock, Handle<FrizoCell> startCell, Vec2 start, int peaIndex);

  private:
    using Reservations = OrderedMap<int, Handle<FrizoBlockBase>>;

    void Begin(Vec2 start, std::string_view sprite, std::string_view clip);
    void BubbleFly();
    void DollFly();
    void PeaFly();
    void BallFly();
    void PlayDollSound();
    // Without `seconds` the time follows from the distance.
    void Fly(const Node& picture, const Node& target, std::optional<float> seconds, std::function<void()> land);
    void LandBubble();
    Handle<FrizoCell> TakeReservedCell(Reservations& reservations);
    // The new block; empty when the place is no longer reserved.
    Handle<FrizoBlockBase> Land(Reservations& reservations, eBlockType type);

    Handle<Sprite> uiEffect;
    Handle<Node> objSprite;
    Handle<Node> objTotalPea;
    std::vector<Handle<Node>> objPea;
    Handle<Animator> animator;

    Handle<FrizoCell> bEndCell;
    Handle<FrizoBlockBase> bEndBlock;
    int nPeaIndex = -1;
};

}  // namespace frizo
