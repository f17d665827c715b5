#pragma once

namespace frizo {

// Starts the game without splash, title or server: makes the managers of the run and loads the player as an offline
// start does, with the first wallet for a new one. Does nothing when the game has been started, in whichever way.
void StartWithoutTitle();
// Takes such a start back, so that the app can start in the usual way. What was saved stays.
void EndStartWithoutTitle();

}  // namespace frizo
