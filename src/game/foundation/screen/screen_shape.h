#pragma once

#include "engine/draw/screen.h"

namespace frizo {

// The screen's width over its height, relative to the design screen's: above 1 on a wide one, below on a narrow one.
inline float RelativeScreenWidth() {
    using engine::Screen;
    return Screen::Width() * Screen::kDesignSize.y / (Screen::Height() * Screen::kDesignSize.x);
}

// How much the safe area leaves out at the top, on a screen as high as the design screen.
inline float SafeTopInset() {
    using engine::Screen;
    return Screen::kDesignSize.y - Screen::SafeArea().max.y / Screen::Height() * Screen::kDesignSize.y;
}

}  // namespace frizo
