/*
 * Gives each scene name a single spelling, shared by the routines that load the lobby, a stage or
 * another scene.
 */
#pragma once

namespace frizo {

inline constexpr const char* kSplashScene = "FrizoSplash";
inline constexpr const char* kStartScene = "FrizoAppStart";
inline constexpr const char* kRestartScene = "FrizoAppReStart";
inline constexpr const char* kLoadingScene = "FrizoLoading";
inline constexpr const char* kOutGameScene = "FrizoOutgameUI";
inline constexpr const char* kGameScene = "FrizoGame";

}  // namespace frizo
