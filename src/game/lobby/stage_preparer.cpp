#include "game/lobby/stage_preparer.h"

#include "engine/scene/templates.h"

namespace frizo {

COMPONENT(FrizoStagePreparer) {
    FIELDS(folders, templates);
}

void FrizoStagePreparer::OnEnable() {
    StartRoutine(Prepare());
}

// One piece a frame, so that the lobby goes on moving smoothly. What has been read already costs nothing the second
// time.
Routine FrizoStagePreparer::Prepare() {
    for (const std::string& folder : folders) {
        co_await NextFrame();
        Templates::List(folder);
    }
    for (const std::string& path : templates) {
        co_await NextFrame();
        Templates::Get(path);
    }
}

}  // namespace frizo
