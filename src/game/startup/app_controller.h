#pragma once

#include "game/foundation/basics/mono_app_event.h"

namespace frizo {

// Sets the app up, starts the title and offers the one road back to it.
class FrizoAppController : public MonoAppEvent<FrizoAppController> {
  public:
    static void Describe(Schema<FrizoAppController>& schema);

    void AppRestart();
};

}  // namespace frizo
