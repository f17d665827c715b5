#pragma once

#include "engine/core/runtime.h"
#include "engine/input/input.h"

// A finger for tests. Positions are in layout units from the centre of the screen; each call steps the runtime.
namespace engine::touch {

inline void Press(Vec2 at) {
    Input::QueuePress(at / kLayoutUnitsPerWorldUnit);
    Runtime::Current().Step();
}

inline void MoveTo(Vec2 to, int frames = 1) {
    const Vec2 from = Input::PointerWorld();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::QueueMove(Lerp(from, to / kLayoutUnitsPerWorldUnit, static_cast<float>(frame) / frames));
        Runtime::Current().Step();
    }
}

inline void Release() {
    Input::QueueRelease(Input::PointerWorld());
    Runtime::Current().Step();
}

inline void Tap(Vec2 at) {
    Press(at);
    Release();
}

// Lets go while moving.
inline void Flick(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to, 5);
    Release();
}

// Comes to rest before it lets go.
inline void Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to, 10);
    Runtime::Current().StepFor(0.3f);
    Release();
}

}  // namespace engine::touch
