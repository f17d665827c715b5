#pragma once

namespace frizo {

// Fades out the out-game screens and loads the stage that the player's record names, with the loading picture of the
// boss or the ordinary one. The input stays blocked until the stage has taken the place of this scene.
void HandOffToStage(bool boss);

}  // namespace frizo
