/*
 * Runs a rocket, a bomb or a combination from start to end. One Driver template, filled in by a
 * DriverKind constant, serves them all: Init starts the Run routine, a combination first gathers
 * its specials, and then the sound is announced and the hit pattern spawned. From then on Update
 * polls the pattern and switches the driver off once it has ended.
 */
#include "game/stage/effects/specials/check_slots.h"
#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/effects/stage_tools.h"

namespace frizo {
// The drivers of rockets, bombs and their combinations. Only templates name these classes.
namespace {

constexpr int kRocketSoundKey = 1;
constexpr int kBombSoundKey = 3;
constexpr int kSoundRocket = 67;
constexpr int kSoundBonusRocket = 129;
constexpr int kSoundBomb = 68;
constexpr int kSoundCrossBomb = 71;
constexpr int kSoundBigBombFuse = 72;
constexpr int kSoundBigBomb = 73;

void AnnounceRocket(Component& /*driver*/) {
    const bool isBonus = Game().eGameState == eState_SUCCESS;
    FrizoCell::PlayFX(kFxSpecial, kRocketSoundKey, isBonus ? kSoundBonusRocket : kSoundRocket, isBonus);
}

void AnnounceBomb(Component& /*driver*/) {
    FrizoCell::PlayFX(kFxSpecial, kBombSoundKey, kSoundBomb, false);
    Shake(eRootShake_BOMB);
}

void AnnounceCross(Component& /*driver*/) {
    Shake(eRootShake_CROSS);
}

void AnnounceCrossBomb(Component& /*driver*/) {
    PlayEffectSound(kSoundCrossBomb);
}

void PlayCameraEffect() {
    PlayEffectSound(kSoundBigBomb);
    Shake(eRootShake_BIGBOMB);
}

void AnnounceBigBomb(Component& driver) {
    PlayEffectSound(kSoundBigBombFuse);
    // The big bomb's pattern counts the same kBigBombFuse from its own Init. Run spawns it right
    // after this call, so the burst sound and the shake fall together with the strike.
    driver.Invoke(kBigBombFuse, PlayCameraEffect);
}

// Driver takes a kind by reference as a template argument, so these constants need static storage,
// and each gives a component class of its own.
struct DriverKind {
    std::string_view pattern;
    CheckSlot slot;
    bool isCombination;
    void (*announce)(Component& driver);  // The sound and the shake with which the pattern starts.
};

constexpr DriverKind kHorizontal{"FrizoBlockSpecialEffect-Horizontal", kSlotHorizontal, false, AnnounceRocket};
constexpr DriverKind kVertical{"FrizoBlockSpecialEffect-Vertical", kSlotVertical, false, AnnounceRocket};
constexpr DriverKind kBomb{"FrizoBlockSpecialEffect-Bomb", kSlotBomb, false, AnnounceBomb};
constexpr DriverKind kCross{"FrizoBlockSpecialEffect-Cross", kSlotCross, true, AnnounceCross};
constexpr DriverKind kCrossBomb{"FrizoBlockSpecialEffect-CrossBomb", kSlotCrossBomb, true, AnnounceCrossBomb};
constexpr DriverKind kBigBomb{"FrizoBlockSpecialEffect-BigBomb", kSlotBigBomb, true, AnnounceBigBomb};

// Gathers a combination's specials, starts the hit pattern, and holds the game flow until that has struck every cell.
template <const DriverKind& kind>
class Driver : public FrizoBlockSpecialEffectBase {
  public:
    using FrizoBlockSpecialEffectBase::Init;

    void Init(Handle<FrizoCell> cell) override {
        FrizoBlockSpecialEffectBase::Init(cell);
        nCheckType = kind.slot;
        StartRoutine(Run());
    }

    // Does nothing while the specials still gather, because Effect stays null until StartPattern.
    void Update() override { CheckRemoveBlock(); }

  private:
    Routine Run() {
        // The order matters: CheckCombineCell fills the lists that the other two calls read. A
        // lone rocket or bomb has nothing to gather and goes straight to its pattern.
        if (kind.isCombination) {
            CheckCombineCell();
            PopPartnerBubbles();
            co_await Gather();
        }
        kind.announce(*this);
        StartPattern(kind.pattern, benchmarkCell->Position());
    }
};

using FrizoBlockSpecialMatch_H = Driver<kHorizontal>;
using FrizoBlockSpecialMatch_V = Driver<kVertical>;
using FrizoBlockSpecialMatch_B = Driver<kBomb>;
using FrizoBlockSpecialMatch_C = Driver<kCross>;
using FrizoBlockSpecialMatch_CB = Driver<kCrossBomb>;
using FrizoBlockSpecialMatch_BB = Driver<kBigBomb>;

}  // namespace

REGISTER_COMPONENT(FrizoBlockSpecialMatch_H);
REGISTER_COMPONENT(FrizoBlockSpecialMatch_V);
REGISTER_COMPONENT(FrizoBlockSpecialMatch_B);
REGISTER_COMPONENT(FrizoBlockSpecialMatch_C);
REGISTER_COMPONENT(FrizoBlockSpecialMatch_CB);
REGISTER_COMPONENT(FrizoBlockSpecialMatch_BB);

}  // namespace frizo
