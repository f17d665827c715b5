// The states of a stage, and the steps within each.
#pragma once

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace frizo {

// clang-format off
NAMED_ENUM(eState,
    eState_WAIT, eState_START, eState_READY, eState_USER, eState_SUCCESS, eState_FAIL, eState_CHECK, eState_SHUFFLE);

enum eStepWait : int { eStepWait_NONE = -1, eStepWait_INIT, eStepWait_NEXT };
enum eStepStart : int { eStepStart_NONE = -1, eStepStart_INIT, eStepStart_NEXT };
enum eStepReady : int { eStepReady_NONE = -1, eStepReady_INIT, eStepReady_NEXT };

enum eStepUser : int {
    eStepUser_NONE = -1, eStepUser_INIT, eStepUser_WAIT, eStepUser_BOSSCHECK, eStepUser_BOSSWAIT, eStepUser_BOSSPHASE,
    eStepUser_FRIZOCHECK, eStepUser_FRIZO, eStepUser_FRIZOEND, eStepUser_VIMPWAIT, eStepUser_NEXT
};

enum eStepSuccess : int {
    eStepSuccess_NONE = -1, eStepSuccess_BOSSRUN, eStepSuccess_CHECKTURN, eStepSuccess_CREATELASTFRIZO,
    eStepSuccess_LASTFRIZO, eStepSuccess_LASTFRIZOREMAIN, eStepSuccess_MSGSHOW, eStepSuccess_MSGEND, eStepSuccess_NEXT
};

enum eStepFail : int {
    eStepFail_NONE = -1, eStepFail_BOSS, eStepFail_MSGSHOW, eStepFail_MSGSHOWING, eStepFail_MSGEND, eStepFail_NEXT
};

enum eStepShuffle : int {
    eStepShuffle_NONE, eStepShuffle_WAIT, eStepShuffle_START, eStepShuffle_ING_OFF, eStepShuffle_ING,
    eStepShuffle_ING_ON, eStepShuffle_END, eStepShuffle_NEXT
};

// How much praise a move has earned.
enum eEncourage : int {
    eEncourage_NONE, eEncourage_PHASE1, eEncourage_PHASE2, eEncourage_PHASE3, eEncourage_PHASE4, eEncourage_MAX
};

// The item that would help most. Car1 and Iron1 were chosen for what they set off, Car2 and Iron2 for their own line.
enum class eIngmaeItemRecommandState { NONE, Hammer, Shuffle, Car1, Iron1, Car2, Iron2, Max };
// clang-format on

// Steps that no state acts on: it waits for a boss's animation to set the next one, or for the fail dialog to leave.
inline constexpr int kStepAwaitsAnimation = 99;
inline constexpr int kStepFailDialog = 999;

struct TouchInfo {
    int fingerId = -1;
    engine::Vec2 position;  // World units.

    void Init() { *this = {}; }
};

}  // namespace frizo
