#pragma once

#include <deque>
#include <vector>

#include "game/stage/effects/presentation/root_shake_effect.h"
#include "game/stage/effects/specials/special_effect_base.h"

namespace frizo {

class FrizoMirrorBallEffectObject;

// A mirror ball, alone or with a rocket or bomb. Once no other effect runs it links itself to the plain blocks of its
// colour, one a frame, and then bursts and takes them all.
class FrizoMirrorBallEffect : public FrizoBlockSpecialEffectBase {
  public:
    static void Describe(Schema<FrizoMirrorBallEffect>& schema);

    using FrizoBlockSpecialEffectBase::Init;
    void Init(Handle<FrizoCell> cell) override;

    // The first cell from that one downwards with a plain block of the ball's colour.
    Handle<FrizoCell> CheckTargetCell(Handle<FrizoCell> bCell) const;
    // The same, but unless the cell itself has one the search starts a cell higher.
    Handle<FrizoCell> CheckTopCell(Handle<FrizoCell> bCell) const;

  protected:
    // What becomes of a block when the beam reaches it.
    enum class Gift { Nothing, Rocket, Bomb };

    FrizoMirrorBallEffect(Gift gift, eRootShake shake) : gift(gift), shake(shake) {}

  private:
    struct Link {
        Handle<FrizoCell> cell;
        Handle<FrizoMirrorBallEffectObject> beam;
    };

    bool IsCandy() const override { return true; }
    Routine Run();
    Routine LinkBlocks();
    bool IsTarget(const FrizoCell& cell) const;
    void CheckRemoveCell();
    void MakeLineEffectLoop();
    void TurnIntoSpecial(FrizoCell& cell) const;
    void CreateMirrorBallEffect(Handle<FrizoCell> target_cell);
    void CreateRingEffect();
    void EffectCrash();
    void RemoveObjectRaniBow();
    void TakeAsMatched(FrizoCell& cell);
    void SetOff(FrizoCell& cell);
    void RemoveLTrailEffect();

    Handle<Node> objEffect;  // The picture, shown once the ball has gathered its partner.

    Gift gift;
    eRootShake shake;
    std::deque<Handle<FrizoCell>> qEffectCell;  // Claimed, and still to link.
    std::vector<Link> qRemoveCell;
};

class FrizoBlockSpecialEffect_MirrorBall_Normal : public FrizoMirrorBallEffect {
  public:
    FrizoBlockSpecialEffect_MirrorBall_Normal() : FrizoMirrorBallEffect(Gift::Nothing, eRootShake_CANDY) {}
};

class FrizoBlockSpecialEffect_MirrorCross : public FrizoMirrorBallEffect {
  public:
    FrizoBlockSpecialEffect_MirrorCross() : FrizoMirrorBallEffect(Gift::Rocket, eRootShake_CANDYCROSS) {}
};

class FrizoBlockSpecialEffect_MirrorBomb : public FrizoMirrorBallEffect {
  public:
    FrizoBlockSpecialEffect_MirrorBomb() : FrizoMirrorBallEffect(Gift::Bomb, eRootShake_CANDYBOMB) {}
};

}  // namespace frizo
