// The sorting layers between which parts of the HUD move.
#pragma once

#include <string_view>

namespace frizo {

inline constexpr std::string_view kHudLayer = "UI";
inline constexpr std::string_view kHudDimmedLayer = "BG";        // Behind the item message's shade.
inline constexpr std::string_view kHudLiftedLayer = "Tutorial";  // Above the tutorial's overlay.

}  // namespace frizo
