/*
 * Plays the board's shake clips, one at a time. PlayRootEffect keeps the running kind in
 * sShakeState, and EndShake must reset that before a weaker shake can play.
 */
#include "game/stage/effects/presentation/root_shake_effect.h"

#include <array>
#include <string_view>

namespace frizo {
namespace {

// By eRootShake.
constexpr std::array<std::string_view, eRootShake_SUPERCANDY + 1> kClips{
    "",
    "Ingame_Special_Bomb",
    "Ingame_Special_Candy",
    "Ingame_bonusTime",
    "Ingame_Item_CarUse",
    "Ingame_Item_Weight_1",
    "Ingame_Item_Weight_2",
    "Ingame_Item_HammerUse",
    "Ingame_Item_FanUse",
    "Ingame_Special_BigBomb",
    "Ingame_Special_Cross",
    "Ingame_Special_CrossBomb",
    "Ingame_Special_CandyCross",
    "Ingame_Special_CandyBomb",
    "Ingame_Special_SuperCandy",
};

}  // namespace

COMPONENT(FrizoRootShakeEffect) {
    FIELDS(ani);
    HANDLERS(EndShake);
}

void FrizoRootShakeEffect::Awake() {
    if (!ani) {
        ani = GetNode().GetComponent<Animator>();
    }
}

void FrizoRootShakeEffect::PlayRootEffect(eRootShake kind) {
    // While eRootShake_CROSS (10) runs, BIGBOMB (9) is dropped, but CROSSBOMB (11) or another
    // CROSS gets through. The other two tests keep kind a valid index into kClips.
    if (kind < sShakeState || kind <= eRootShake_NONE || kind > eRootShake_SUPERCANDY) {
        return;
    }
    sShakeState = kind;
    ani->Play(kClips[kind], 0);
}

void FrizoRootShakeEffect::EndShake() {
    sShakeState = eRootShake_NONE;
    ani->Play(Animator::kIdleState, 0);
}

}  // namespace frizo
